# Grabbing the screen: our shared-memory and GetImage paths against Xlib's and Qt's own grabs,
# each on a virtual screen of the measured size (scripts/test-desktop).
if(TARGET grabwell_x11_testing)
  pkg_check_modules(GRABWELL_BENCH_XEXT REQUIRED IMPORTED_TARGET xext x11)
  grabwell_add_bench(bench_capture_grab capture_grab_bench.cpp)
  target_link_libraries(bench_capture_grab PRIVATE grabwell_x11_testing PkgConfig::GRABWELL_BENCH_XEXT)
  target_include_directories(bench_capture_grab PRIVATE ${CMAKE_SOURCE_DIR}/tests)
endif()

# bench/capture-latency: the stopwatch it drives grabwell and the peers with, and the plain C floor
# (shared-memory grab, pack, BMP write). Both need only Xlib and its shared-memory extension.
if(TARGET grabwell AND TARGET PkgConfig::GRABWELL_BENCH_XEXT)
  add_executable(capture_latency_probe capture_latency_probe.c)
  add_executable(capture_latency_floor capture_latency_floor.c)
  foreach(t capture_latency_probe capture_latency_floor)
    set_target_properties(${t} PROPERTIES C_STANDARD 11)
    target_link_libraries(${t} PRIVATE PkgConfig::GRABWELL_BENCH_XEXT ${CMAKE_DL_LIBS})
  endforeach()
  add_custom_target(capture_latency_tools DEPENDS capture_latency_probe capture_latency_floor grabwell)
  add_dependencies(bench capture_latency_tools)
endif()
