// Fuzz target for the GIF reader: any bytes must load or fail with a GIFException, never crash,
// hang or run out of memory. A loaded image that saves again must read back to the same first frame.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "gif/gif_image.h"
#include "platform/pixel_format.h"

namespace {
void check(bool ok) {
    if (!ok) std::abort();
}

grabwell::GifReadLimits fuzzLimits() {
    // Smaller than the program's limits so that each input stays quick.
    return {.MaxFramePixels = 1u << 16, .MaxTotalBytes = 1u << 20};
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace grabwell;
    // The last byte picks the screen depth, so both ways of making the bitmap are exercised.
    setDeviceFormat(size > 0 && (data[size - 1] & 1) ? PixelFormat::Bits8 : PixelFormat::Bits32);
    TGIFImage gif;
    gif.SetReadLimits(fuzzLimits());
    gif.SetOnWarning([](const std::string& m) { check(!m.empty()); });
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    try {
        gif.LoadFromStream(in);
    } catch (const GIFException&) {
        check(gif.Empty());
        setDeviceFormat(PixelFormat::Bits32);
        return 0;
    }
    try {
        const Bitmap bitmap = gif.GetBitmap();
        check(!gif.Empty() || bitmap.empty());
    } catch (const GIFException&) {  // a frame without any colour table
    }
    setDeviceFormat(PixelFormat::Bits32);

    std::vector<std::uint8_t> saved;
    try {
        saved = gif.SaveToBytes();
    } catch (const GIFException&) {
        return 0;
    }
    TGIFImage again;
    again.SetReadLimits(fuzzLimits());
    std::istringstream in2(std::string(saved.begin(), saved.end()));
    again.LoadFromStream(in2);  // what we write we must read
    const auto firstNonEmpty = [](const TGIFImage& image) -> const TGIFSubImage* {
        for (const auto& frame : image.Images())
            if (!frame->Empty()) return frame.get();
        return nullptr;
    };
    const TGIFSubImage* a = firstNonEmpty(gif);
    const TGIFSubImage* b = firstNonEmpty(again);
    check((a == nullptr) == (b == nullptr));
    if (a && b) check(a->Data == b->Data && a->Width() == b->Width() && a->Height() == b->Height());
    return 0;
}
