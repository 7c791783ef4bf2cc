#include "files/metafile_player.h"

#include <atomic>
#include <cstring>
#include <vector>

namespace grabwell {

namespace {
std::atomic<MetafilePlayer*> g_player{nullptr};
}

void WriteBgrxRows(Bitmap& target, const std::uint8_t* pixels, std::size_t stride) {
    const std::size_t width = std::size_t(target.width());
    std::vector<std::uint8_t> line(target.storageFormat() == PixelFormat::Bits32 ? 0 : width * 3);
    for (int y = 0; y < target.height(); ++y) {
        const std::uint8_t* src = pixels + std::size_t(y) * stride;
        if (target.storageFormat() == PixelFormat::Bits32) {
            std::memcpy(target.row(y), src, width * 4);
            continue;
        }
        for (std::size_t x = 0; x < width; ++x)
            line[3 * x] = src[4 * x], line[3 * x + 1] = src[4 * x + 1], line[3 * x + 2] = src[4 * x + 2];
        target.writeRowBgr24(y, line.data());
    }
}

void SetMetafilePlayer(MetafilePlayer* player) { g_player.store(player); }
MetafilePlayer* CurrentMetafilePlayer() { return g_player.load(); }

}  // namespace grabwell
