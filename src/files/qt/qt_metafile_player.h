#pragma once
// The metafile player of the Qt drawing layer (grabwell_files_qt): plays enhanced and Windows
// metafiles with QPainter. Programs that link the library install it once at start; the
// command-line tool reaches it through a module loaded only for metafiles.
#include <QImage>

#include <cstdint>
#include <span>

#include "files/metafile_format.h"

namespace grabwell {

// Makes LoadPictureFile draw ".emf" and ".wmf" files; safe to call more than once. Creates an
// off-screen QGuiApplication when the program has none (text needs the font database).
void InstallQtMetafilePlayer();

// The metafile played over a white picture of the given size (32 bits, B,G,R and an unused
// byte); throws DecodeError when nothing can be played.
QImage PlayMetafileImage(std::span<const std::uint8_t> file, const MetafileInfo& info, int width, int height);

}  // namespace grabwell
