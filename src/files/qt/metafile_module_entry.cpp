// The entry point of the metafile player's module (grabwell-metafile.so), which programs that
// start without Qt load for their first metafile.
#include <algorithm>
#include <cstring>
#include <exception>
#include <type_traits>

#include "files/metafile_module.h"
#include "files/qt/qt_metafile_player.h"

extern "C" __attribute__((visibility("default"))) int grabwell_play_metafile(const std::uint8_t* file, std::size_t size,
                                                                             const grabwell::MetafileInfo* info,
                                                                             std::uint8_t* pixels, int width,
                                                                             int height, std::size_t stride,
                                                                             char* error, std::size_t errorSize) {
    static_assert(std::is_same_v<decltype(grabwell_play_metafile), GrabwellPlayMetafile>);
    try {
        const QImage image = grabwell::PlayMetafileImage({file, size}, *info, width, height);
        for (int y = 0; y < height; ++y)
            std::memcpy(pixels + std::size_t(y) * stride, image.constScanLine(y), std::size_t(width) * 4);
        return 0;
    } catch (const std::exception& e) {
        if (errorSize > 0) {
            const std::size_t n = std::min(std::strlen(e.what()), errorSize - 1);
            std::memcpy(error, e.what(), n);
            error[n] = '\0';
        }
        return 1;
    }
}
