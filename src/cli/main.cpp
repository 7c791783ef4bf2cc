// grabwell-cli: the picture engine for scripted use.
#include <chrono>
#include <cstdio>
#include <new>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/big_buffer.h"
#include "cli/capture_args.h"
#include "cli/help_text.h"
#include "cli/picture_io.h"
#include "cli/render_args.h"
#ifdef GRABWELL_HAVE_X11
#include "cli/screen_capture.h"
#endif
#include "files/gif_bridge.h"
#ifdef GRABWELL_HAVE_METAFILE_MODULE
#include <filesystem>

#include "files/metafile_module.h"
#include "platform/own_program.h"
#endif
#include "render/render_picture.h"
#include "render/rotation_snap.h"
#include "render/sample_picture.h"

using namespace grabwell;
using namespace grabwell::cli;

namespace {

int fail(const std::string& message, int status) {
    std::fprintf(stderr, "grabwell-cli: %s\n", message.c_str());
    return status;
}

int runRender(const std::vector<std::string>& args) {
    const RenderArgs a = parseRenderArgs(args);
    Bitmap source = loadPicture(a.input);
    int width = source.width(), height = source.height();
    if (a.exchange) std::swap(width, height);
    if (a.explicitSize) {
        width = a.width;
        height = a.height;
    }
    Bitmap displayed;
    const RenderResult result = RenderPicture(std::move(source), a.options, a.explicitSize, width, height, displayed);
    if (result.rotation != a.options.rotation) std::printf("rotation %d\n", result.rotation);
    savePicture(a.output, std::move(displayed), a.transparent);
    return 0;
}

// Grab, render as the resident program renders a capture (a quarter turn exchanges the sides),
// write. Standard output holds the picture alone.
int runCapture(const std::vector<std::string>& args) {
    const CaptureArgs a = parseCaptureArgs(args);
#ifdef GRABWELL_HAVE_X11
    if (a.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(a.delayMs));
    Bitmap source = CaptureScreen(a);
    Size size = TurnAwareSize(a.options.rotation, {source.width(), source.height()});
    if (a.explicitSize) size = {a.width, a.height};
    Bitmap displayed;
    // The grab is needed no more: its memory may serve the render.
    RenderPicture(std::move(source), a.options, a.explicitSize, size.width, size.height, displayed);
    if (a.toStandardOutput())
        writePictureToStandardOutput(a.format, std::move(displayed), a.transparent);
    else
        savePicture(a.output, std::move(displayed), a.transparent);
    return 0;
#else
    (void)a;
    return fail("capture: this grabwell-cli was built without the X11 screen grab", 1);
#endif
}

#ifdef GRABWELL_HAVE_METAFILE_MODULE
// Beside the program in the build tree; in the library folder's grabwell/ once installed.
std::vector<std::string> metafileModulePlaces() {
    const std::filesystem::path self = OwnProgramFile();
    if (self.empty()) return {};
    const std::filesystem::path folder = self.parent_path();
    return {(folder / kMetafileModuleFile).string(),
            (folder / GRABWELL_METAFILE_MODULE_FOLDER / kMetafileModuleFile).lexically_normal().string()};
}
#endif

int runSample(const std::vector<std::string>& args) {
    if (args.size() != 1 && args.size() != 3) throw UsageError("sample needs OUT or OUT W H");
    int width = 1920, height = 1080;
    if (args.size() == 3) {
        long long w = 0, h = 0;
        if (!parseInteger(args[1], w) || !parseInteger(args[2], h) || w < 1 || h < 1 || w > 16384 || h > 16384)
            throw UsageError("sample: W and H must be 1..16384");
        width = int(w);
        height = int(h);
    }
    savePicture(args[0], makeSamplePicture(width, height), false);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> all(argv + 1, argv + argc);
    // One picture and out: scripts often run it after the machine has sat idle.
    SetFreshPages(FreshPages::SmallPopulated);
    SetGifLoadWarningListener([](const std::string& warning) { std::fprintf(stderr, "grabwell-cli: warning: %s\n", warning.c_str()); });
#ifdef GRABWELL_HAVE_METAFILE_MODULE
    // EMF and WMF pictures are drawn with Qt, loaded for them only.
    static const std::unique_ptr<MetafilePlayer> metafiles = MakeModuleMetafilePlayer(metafileModulePlaces());
    SetMetafilePlayer(metafiles.get());
#endif
    if (all.empty()) {
        std::fputs(kRenderUsage, stderr);
        return 2;
    }
    if (const std::string info = InfoOptionText(all[0]); !info.empty()) {
        std::fputs(info.c_str(), stdout);
        return 0;
    }
    if (all[0].size() > 1 && all[0][0] == '-') return fail("unknown option: " + all[0], 2);
    const std::vector<std::string> rest(all.begin() + 1, all.end());
    try {
        if (all[0] == "render") return runRender(rest);
        if (all[0] == "sample") return runSample(rest);
        if (all[0] == "capture") return runCapture(rest);
        return fail("unknown command: " + all[0], 2);
    } catch (const UsageError& e) {
        return fail(e.what(), 2);
    } catch (const PictureIoError& e) {
        return fail(e.what(), e.status());
    } catch (const std::bad_alloc&) {
        return fail("not enough memory for this picture", 1);
    } catch (const std::exception& e) {
        return fail(e.what(), 1);
    }
}
