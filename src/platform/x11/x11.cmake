# The X11 platform services (hotkeys, screen grabbing, windows, monitors), the capture sound and
# the single-instance lock: the resident program's window-system side. Included by the top-level
# CMakeLists inside its Qt section.
find_package(PkgConfig REQUIRED)
pkg_check_modules(GRABWELL_X11_LIBS REQUIRED IMPORTED_TARGET
  xcb xcb-shm xcb-randr xcb-keysyms x11 x11-xcb alsa)

add_library(grabwell_x11 STATIC
  src/platform/x11/x11_connection.cpp
  src/platform/x11/x11_connection_qt.cpp
  src/platform/x11/virtual_keys.cpp
  src/platform/x11/hotkeys.cpp
  src/platform/x11/hotkey_event_filter.cpp
  src/platform/x11/grab_region.cpp
  src/platform/x11/screen_grabber.cpp
  src/platform/x11/desktop.cpp
  src/platform/x11/arrow_cursor.cpp
  src/platform/x11/x11_platform.cpp
  src/platform/sound_wave.cpp
  src/platform/sound_player.cpp
  src/platform/single_instance.cpp
)
target_include_directories(grabwell_x11 PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(grabwell_x11 PUBLIC grabwell_core Qt6::Gui PkgConfig::GRABWELL_X11_LIBS)
