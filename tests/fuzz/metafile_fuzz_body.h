#pragma once
// The body of the two metafile fuzz targets: any bytes as a metafile of the given kind, played by
// the Qt player onto a picture of the fitted size (at most 256 × 256 here, to keep runs short).
// A clear error or a picture, never a crash.
#include <algorithm>
#include <cstdint>
#include <span>

#include "files/metafile_format.h"
#include "files/metafile_player.h"
#include "files/picture_errors.h"
#include "files/qt/qt_metafile_player.h"

// The font libraries keep caches for the whole run; they are not our leaks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libfreetype\nleak:libQt6Gui\nleak:libQt6Core\n";
}

inline int FuzzMetafile(const std::uint8_t* data, std::size_t size, grabwell::MetafileKind kind) {
    using namespace grabwell;
    static const bool ready = (SetMaxPicturePixels(1 << 22), InstallQtMetafilePlayer(), true);
    (void)ready;
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        const MetafileInfo info = ProbeMetafile(bytes, kind);
        const auto [w, h] = FitMetafileSize(info.width, info.height);
        Bitmap target(std::min(w, 256), std::min(h, 256), PixelFormat::Device);
        CurrentMetafilePlayer()->play(bytes, info, target);
    } catch (const DecodeError&) {
    }
    return 0;
}
