# Picture files: names, writer, loader, history list, the editor's bitmap (core, no Qt).
list(APPEND GRABWELL_CORE_SOURCES
  src/files/picture_errors.cpp
  src/files/picture_names.cpp
  src/files/replace_file.cpp
  src/files/whole_file.cpp
  src/files/dib.cpp
  src/files/bmp_file.cpp
  src/files/jpeg_codec.cpp
  src/files/ico_file.cpp
  src/files/metafile_format.cpp
  src/files/metafile_player.cpp
  src/files/gif_bridge.cpp
  src/files/picture_formats.cpp
  src/files/picture_writer.cpp
  src/files/picture_loader.cpp
  src/files/numbered_name.cpp
  src/files/history_list.cpp
  src/files/editor_bitmap.cpp
)
# Metafile playback draws shapes and text with QPainter.
list(APPEND GRABWELL_QTDRAW_SOURCES
  src/files/qt/gdi_canvas.cpp
  src/files/qt/emf_records.cpp
  src/files/qt/wmf_records.cpp
  src/files/qt/qt_metafile_player.cpp
)
