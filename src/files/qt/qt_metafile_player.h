#pragma once
// The metafile player of the Qt drawing layer (grabwell_files_qt): plays enhanced and Windows
// metafiles with QPainter. Programs that link the library install it once at start.
namespace grabwell {

// Makes LoadPictureFile draw ".emf" and ".wmf" files; safe to call more than once. Creates an
// off-screen QGuiApplication when the program has none (text needs the font database).
void InstallQtMetafilePlayer();

}  // namespace grabwell
