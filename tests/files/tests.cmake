grabwell_add_test(test_files
  SOURCES
    files/picture_names_test.cpp
    files/history_list_test.cpp
    files/numbered_name_test.cpp
    files/bmp_file_test.cpp
    files/jpeg_codec_test.cpp
    files/ico_file_test.cpp
    files/metafile_format_test.cpp
    files/picture_writer_test.cpp
    files/picture_loader_test.cpp
    files/editor_bitmap_test.cpp
)
# Metafile playback draws with Qt (grabwell_add_qt_test is defined after this file is read).
if(GRABWELL_GUI)
  grabwell_add_test(test_files_playback
    SOURCES files/metafile_playback_test.cpp
    LIBS grabwell_qtdraw
  )
endif()
