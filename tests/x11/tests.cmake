# The X11 platform services. The tests that need an X server start the project's virtual
# desktop (scripts/test-desktop) for themselves and skip when Xvfb is not installed.
if(TARGET grabwell_x11)
  grabwell_add_test(test_x11_units SOURCES
    x11/virtual_keys_test.cpp
    x11/grab_region_test.cpp
    x11/arrow_cursor_test.cpp
    x11/sound_test.cpp
    x11/single_instance_test.cpp
    LIBS grabwell_x11)

  add_library(grabwell_x11_testing STATIC x11/test_desktop.cpp x11/x11_test_client.cpp)
  target_include_directories(grabwell_x11_testing PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(grabwell_x11_testing PRIVATE GRABWELL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_link_libraries(grabwell_x11_testing PUBLIC grabwell_x11 PkgConfig::GRABWELL_X11_LIBS)

  grabwell_add_test(test_x11_screen SOURCES x11/screen_test.cpp x11/desktop_test.cpp x11/platform_test.cpp
    LIBS grabwell_x11_testing)
  grabwell_add_test(test_x11_hotkeys SOURCES x11/hotkeys_test.cpp
    LIBS grabwell_x11_testing)
endif()
