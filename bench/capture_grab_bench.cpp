// Full-screen grabs at 1920x1080 and 3840x2160, each on its own virtual screen of that size:
//   Grab/Shm          our grab through a kept shared-memory segment, into a device bitmap
//   Grab/ShmFresh     the same with a new segment per grab (nothing held between captures)
//   Grab/GetImage     our grab over the socket
//   Grab/WithPause    GrabRegion as a capture runs it, with its fixed 50 ms pause
//   Peer/XShmGetImage Xlib + MIT-SHM into an XImage, no further copy (the floor)
//   Peer/XGetImage    Xlib over the socket
//   Peer/QScreen      QScreen::grabWindow of the root window
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "base/geometry.h"
#include "platform/x11/grab_region.h"
#include "platform/x11/screen_grabber.h"
#include "platform/x11/x11_connection.h"
#include "platform/x11/test_desktop.h"

using namespace grabwell;
using namespace grabwell::x11;

namespace {

std::string nameOf(const Size& size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }
const Size kSizes[] = {{1920, 1080}, {3840, 2160}};

// One virtual screen per size, started on first use, kept for the whole run; empty when none
// can be started.
std::string displayFor(const Size& size) {
    static std::map<std::string, std::unique_ptr<grabwell::testing::TestDesktop>> desktops;
    auto& desktop = desktops[nameOf(size)];
    if (!desktop) {
        std::string whyNot;
        bool missing = false;
        desktop = grabwell::testing::TestDesktop::start("--bare --geometry " + nameOf(size) + "x24", whyNot, missing);
        if (!desktop) return {};
        // Something to copy that is not one flat colour.
        std::system(("xsetroot -display " + desktop->display() + " -mod 7 5 -fg '#c06020' -bg '#2060c0'").c_str());
    }
    return desktop->display();
}

void ourGrab(benchmark::State& state, Size size, bool shm, bool keepSegment, bool pause) {
    const std::string name = displayFor(size);
    auto x = name.empty() ? nullptr : X11Connection::open(name.c_str());
    if (!x) return state.SkipWithError("no virtual screen (Xvfb)");
    X11ScreenGrabber grabber(*x);
    setDeviceFormat(grabber.deviceFormat());
    grabber.setUseSharedMemory(shm);
    const Rect screen{0, 0, size.width, size.height};
    Bitmap picture;
    for (auto _ : state) {
        GrabRegion(screen, grabber, screen, picture, pause ? kGrabPause : std::chrono::milliseconds(0));
        if (!keepSegment) grabber.releaseSharedMemory();
        benchmark::DoNotOptimize(picture.bits());
    }
    if (picture.width() != size.width) state.SkipWithError("wrong size");
    state.SetBytesProcessed(state.iterations() * std::int64_t(picture.byteSize()));
}

void xlibGrab(benchmark::State& state, Size size, bool shm) {
    const std::string name = displayFor(size);
    Display* display = name.empty() ? nullptr : XOpenDisplay(name.c_str());
    if (!display) return state.SkipWithError("no virtual screen (Xvfb)");
    const Window root = DefaultRootWindow(display);
    XShmSegmentInfo info{};
    XImage* image = nullptr;
    if (shm) {
        image = XShmCreateImage(display, DefaultVisual(display, 0), unsigned(DefaultDepth(display, 0)), ZPixmap,
                                nullptr, &info, unsigned(size.width), unsigned(size.height));
        info.shmid = shmget(IPC_PRIVATE, std::size_t(image->bytes_per_line) * std::size_t(image->height), IPC_CREAT | 0600);
        info.shmaddr = image->data = static_cast<char*>(shmat(info.shmid, nullptr, 0));
        info.readOnly = False;
        XShmAttach(display, &info);
        XSync(display, False);
        shmctl(info.shmid, IPC_RMID, nullptr);
    }
    for (auto _ : state) {
        if (shm) {
            XShmGetImage(display, root, image, 0, 0, AllPlanes);
            benchmark::DoNotOptimize(image->data);
        } else {
            XImage* plain = XGetImage(display, root, 0, 0, unsigned(size.width), unsigned(size.height), AllPlanes, ZPixmap);
            benchmark::DoNotOptimize(plain->data);
            XDestroyImage(plain);
        }
    }
    if (shm) {
        XShmDetach(display, &info);
        XDestroyImage(image);
        shmdt(info.shmaddr);
    }
    XCloseDisplay(display);
}

void qtGrab(benchmark::State& state, Size size) {
    const std::string name = displayFor(size);
    if (name.empty()) return state.SkipWithError("no virtual screen (Xvfb)");
    setenv("DISPLAY", name.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    int argc = 1;
    char program[] = "bench_capture_grab";
    char* argv[] = {program, nullptr};
    QGuiApplication app(argc, argv);  // one per screen size, made and dropped here
    QScreen* screen = QGuiApplication::primaryScreen();
    QPixmap pixmap;
    for (auto _ : state) {
        pixmap = screen->grabWindow(0);
        benchmark::DoNotOptimize(pixmap.cacheKey());
    }
    if (pixmap.width() != size.width) state.SkipWithError("wrong size");
}

const bool kRegistered = [] {
    for (const Size& size : kSizes) {
        const std::string s = "/" + nameOf(size);
        auto unit = [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond)->UseRealTime(); };
        unit(benchmark::RegisterBenchmark(("Grab/Shm" + s).c_str(), ourGrab, size, true, true, false));
        unit(benchmark::RegisterBenchmark(("Grab/ShmFresh" + s).c_str(), ourGrab, size, true, false, false));
        unit(benchmark::RegisterBenchmark(("Grab/GetImage" + s).c_str(), ourGrab, size, false, true, false));
        unit(benchmark::RegisterBenchmark(("Grab/WithPause" + s).c_str(), ourGrab, size, true, true, true));
        unit(benchmark::RegisterBenchmark(("Peer/XShmGetImage" + s).c_str(), xlibGrab, size, true));
        unit(benchmark::RegisterBenchmark(("Peer/XGetImage" + s).c_str(), xlibGrab, size, false));
        unit(benchmark::RegisterBenchmark(("Peer/QScreen" + s).c_str(), qtGrab, size));
    }
    return true;
}();

}  // namespace
