# Grabbing the screen: our shared-memory and GetImage paths against Xlib's and Qt's own grabs,
# each on a virtual screen of the measured size (scripts/test-desktop).
if(TARGET grabwell_x11_testing)
  pkg_check_modules(GRABWELL_BENCH_XEXT REQUIRED IMPORTED_TARGET xext x11)
  grabwell_add_bench(bench_capture_grab capture_grab_bench.cpp)
  target_link_libraries(bench_capture_grab PRIVATE grabwell_x11_testing PkgConfig::GRABWELL_BENCH_XEXT)
  target_include_directories(bench_capture_grab PRIVATE ${CMAKE_SOURCE_DIR}/tests)
endif()
