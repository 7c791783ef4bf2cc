#pragma once
// Drawing a metafile needs shapes and text, which the core does not draw: the program installs a
// player (the Qt drawing library has one) and the loader hands it the file to stretch over a
// bitmap. Without a player, metafiles can not be loaded.
#include <cstddef>
#include <cstdint>
#include <span>

#include "files/metafile_format.h"
#include "platform/bitmap.h"

namespace grabwell {

class MetafilePlayer {
public:
    virtual ~MetafilePlayer() = default;
    // Plays the metafile stretched over the whole of target (white when called). Damaged
    // records are skipped; throws DecodeError only when nothing can be played.
    virtual void play(std::span<const std::uint8_t> file, const MetafileInfo& info, Bitmap& target) = 0;
};

// A played picture's rows (32 bits: B,G,R and an unused byte; `stride` bytes apart) into the
// target, whatever its format; the target's size is the picture's.
void WriteBgrxRows(Bitmap& target, const std::uint8_t* pixels, std::size_t stride);

// Installs the player the loader uses (nullptr removes it). The player must outlive its use.
void SetMetafilePlayer(MetafilePlayer* player);
MetafilePlayer* CurrentMetafilePlayer();

}  // namespace grabwell
