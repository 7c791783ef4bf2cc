#include "platform/x11/screen_grabber.h"

#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "base/parallel_rows.h"
#include "platform/x11/x11_connection.h"
#include "platform/x11/xcb_reply.h"

namespace grabwell::x11 {
namespace {

ScreenPixelLayout layoutOf(const xcb_setup_t* setup, const xcb_screen_t* screen) {
    ScreenPixelLayout layout;
    layout.depth = screen->root_depth;
    layout.lsbFirst = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it)) {
        if (it.data->depth == screen->root_depth) {
            layout.bitsPerPixel = it.data->bits_per_pixel;
            layout.scanlinePad = it.data->scanline_pad;
        }
    }
    for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d)) {
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
            if (v.data->visual_id == screen->root_visual) {
                layout.redMask = v.data->red_mask;
                layout.greenMask = v.data->green_mask;
                layout.blueMask = v.data->blue_mask;
            }
        }
    }
    return layout;
}

bool isLayout(const ScreenPixelLayout& l, int bpp, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return l.lsbFirst && l.bitsPerPixel == bpp && l.redMask == r && l.greenMask == g && l.blueMask == b;
}

// A mask's component scaled to 8 bits.
struct Channel {
    int shift = 0, bits = 0;
    explicit Channel(std::uint32_t mask) {
        if (!mask) return;
        while (!(mask & 1)) { mask >>= 1; ++shift; }
        while (mask & 1) { mask >>= 1; ++bits; }
    }
    std::uint8_t of(std::uint32_t pixel) const {
        if (!bits) return 0;
        std::uint32_t v = (pixel >> shift) & ((1u << bits) - 1);
        return bits >= 8 ? std::uint8_t(v >> (bits - 8)) : std::uint8_t((v * 255 + ((1u << bits) - 1) / 2) / ((1u << bits) - 1));
    }
};

std::uint32_t readPixel(const std::uint8_t* p, int bytes, bool lsbFirst) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= std::uint32_t(p[lsbFirst ? i : bytes - 1 - i]) << (8 * i);
    return v;
}

std::size_t serverStride(const ScreenPixelLayout& l, int width) {
    const std::size_t bits = std::size_t(width) * std::size_t(l.bitsPerPixel);
    const std::size_t pad = std::size_t(std::max(l.scanlinePad, 8));
    return (bits + pad - 1) / pad * pad / 8;
}

}  // namespace

PixelFormat deviceFormatOf(const ScreenPixelLayout& l) {
    if (isLayout(l, 16, 0xF800, 0x07E0, 0x001F)) return PixelFormat::Bits16;
    if (isLayout(l, 16, 0x7C00, 0x03E0, 0x001F)) return PixelFormat::Bits15;
    return PixelFormat::Bits32;
}

X11ScreenGrabber::X11ScreenGrabber(const X11Connection& x)
    : conn_(x.connection()), root_(x.root()), layout_(layoutOf(xcb_get_setup(conn_), x.screen())) {
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(conn_, &xcb_shm_id);
    if (ext && ext->present) {
        auto version = takeReply(xcb_shm_query_version_reply, conn_, xcb_shm_query_version(conn_));
        shmAvailable_ = version != nullptr;
    }
}

X11ScreenGrabber::~X11ScreenGrabber() { releaseSharedMemory(); }

void X11ScreenGrabber::releaseSharedMemory() {
    if (!segment_.addr) return;
    xcb_shm_detach(conn_, segment_.seg);
    xcb_flush(conn_);
    shmdt(segment_.addr);
    segment_ = Segment{};
}

bool X11ScreenGrabber::ensureSegment(std::size_t size) {
    if (segment_.addr && segment_.size >= size) return true;
    releaseSharedMemory();
    const int shmid = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
    if (shmid < 0) return false;
    void* addr = shmat(shmid, nullptr, 0);
    if (addr == reinterpret_cast<void*>(-1)) {
        shmctl(shmid, IPC_RMID, nullptr);
        return false;
    }
    const std::uint32_t seg = xcb_generate_id(conn_);
    Reply<xcb_generic_error_t> error(xcb_request_check(conn_, xcb_shm_attach_checked(conn_, seg, std::uint32_t(shmid), 0)));
    // Marked for removal now: the kernel frees it once we and the server have detached, also
    // when this process dies.
    shmctl(shmid, IPC_RMID, nullptr);
    if (error) {
        // The server cannot reach our memory (another machine, or its own limits).
        shmdt(addr);
        shmAvailable_ = false;
        return false;
    }
    segment_ = Segment{seg, shmid, static_cast<std::uint8_t*>(addr), size};
    return true;
}

bool X11ScreenGrabber::readDrawable(xcb_drawable_t drawable, int x, int y, int w, int h, Bitmap& into, int dx, int dy) {
    const std::size_t stride = serverStride(layout_, w);
    const PixelFormat exact = deviceFormatOf(layout_);
    const bool direct = into.storageFormat() == exact &&
                        (exact != PixelFormat::Bits32 || isLayout(layout_, 32, 0xFF0000, 0xFF00, 0xFF));

    auto deliver = [&](const std::uint8_t* data) {
        if (direct) {
            // Rows apart on the cores: a whole 4K screen is 33 MB to copy.
            const std::size_t bytesPerPixel = std::size_t(layout_.bitsPerPixel / 8);
            const std::size_t rowBytes = std::size_t(w) * bytesPerPixel;
            ParallelRows(h, 128, [&](std::int64_t first, std::int64_t last) {
                for (int r = int(first); r < int(last); ++r)
                    std::memcpy(into.row(dy + r) + std::size_t(dx) * bytesPerPixel, data + std::size_t(r) * stride,
                                rowBytes);
            });
            return;
        }
        // Any other layout goes through 24-bit rows.
        const Channel red(layout_.redMask), green(layout_.greenMask), blue(layout_.blueMask);
        const int bytes = std::max(1, layout_.bitsPerPixel / 8);
        std::vector<std::uint8_t> bgr(std::size_t(w) * 3);
        for (int r = 0; r < h; ++r) {
            const std::uint8_t* src = data + std::size_t(r) * stride;
            for (int c = 0; c < w; ++c) {
                const std::uint32_t pixel = readPixel(src + std::size_t(c) * bytes, bytes, layout_.lsbFirst);
                bgr[std::size_t(c) * 3] = blue.of(pixel);
                bgr[std::size_t(c) * 3 + 1] = green.of(pixel);
                bgr[std::size_t(c) * 3 + 2] = red.of(pixel);
            }
            into.drawBgr24(dx, dy + r, bgr.data(), w, 1, w * 3);
        }
    };

    if (shmAvailable_ && useShm_ && ensureSegment(stride * std::size_t(h))) {
        auto reply = takeReply(xcb_shm_get_image_reply, conn_,
                               xcb_shm_get_image(conn_, drawable, std::int16_t(x), std::int16_t(y), std::uint16_t(w),
                                                 std::uint16_t(h), ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, segment_.seg, 0));
        if (reply) {
            deliver(segment_.addr);
            return true;
        }
    }
    auto reply = takeReply(xcb_get_image_reply, conn_,
                           xcb_get_image(conn_, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, std::int16_t(x), std::int16_t(y),
                                         std::uint16_t(w), std::uint16_t(h), ~0u));
    if (!reply || std::size_t(xcb_get_image_data_length(reply.get())) < stride * std::size_t(h)) return false;
    deliver(xcb_get_image_data(reply.get()));
    return true;
}

void X11ScreenGrabber::copyTo(int left, int top, Bitmap& into) {
    // Asked at every grab: RandR may have resized the screen since we connected.
    const Size screen = drawableSize(root_);
    copyFrom(root_, screen, left, top, into);
}

Size X11ScreenGrabber::drawableSize(xcb_drawable_t drawable) const {
    auto geometry = takeReply(xcb_get_geometry_reply, conn_, xcb_get_geometry(conn_, drawable));
    if (!geometry) return {};
    return {geometry->width, geometry->height};
}

void X11ScreenGrabber::copyFrom(xcb_drawable_t drawable, Size size, int left, int top, Bitmap& into) {
    const int x0 = std::max(left, 0), x1 = std::min(left + into.width(), size.width);
    const int y0 = std::max(top, 0), y1 = std::min(top + into.height(), size.height);
    const bool whole = x0 == left && y0 == top && x1 - x0 == into.width() && y1 - y0 == into.height();
    if (!whole) into.fill(clBlack);
    if (x0 >= x1 || y0 >= y1) return;
    // A request carries 16-bit sizes; the screen is never larger than that.
    if (!readDrawable(drawable, x0, y0, x1 - x0, y1 - y0, into, x0 - left, y0 - top) && whole) into.fill(clBlack);
}

}  // namespace grabwell::x11
