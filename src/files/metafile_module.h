#pragma once
// The metafile player in a module of its own, for programs that must start quickly (the
// command-line tool): the module, with the drawing library behind it, is loaded on the first
// metafile only, so every other picture is read and written without it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "files/metafile_format.h"
#include "files/metafile_player.h"

// The module's one entry point. Plays the metafile over `pixels` (`height` rows of `stride`
// bytes, 32 bits: B,G,R and an unused byte); 0 when played, else the reason in `error` (cut to
// `errorSize` with its terminating zero) and not 0.
extern "C" using GrabwellPlayMetafile =
    int(const std::uint8_t* file, std::size_t size, const grabwell::MetafileInfo* info, std::uint8_t* pixels, int width,
        int height, std::size_t stride, char* error, std::size_t errorSize);

namespace grabwell {

inline constexpr const char* kMetafileModuleEntry = "grabwell_play_metafile";
inline constexpr const char* kMetafileModuleFile = "grabwell-metafile.so";

// A player that loads the module from the first of `candidates` (paths of the module file) that
// loads, when it draws its first metafile; when none loads, each metafile fails with the reasons.
std::unique_ptr<MetafilePlayer> MakeModuleMetafilePlayer(std::vector<std::string> candidates);

}  // namespace grabwell
