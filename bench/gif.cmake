# GIF codec: Google Benchmark figures for our encoder and decoder, and the tools that
# gif_compare.py runs beside Pillow, giflib, ImageMagick and libvips.
grabwell_add_bench(bench_gif gif_bench.cpp)

add_executable(gif_bench_tool gif_tool.cpp)
target_include_directories(gif_bench_tool PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(gif_bench_tool PRIVATE grabwell_core)
add_custom_target(gif_bench_tools DEPENDS gif_bench_tool)

find_path(GIFLIB_BENCH_INCLUDE_DIR gif_lib.h)
find_library(GIFLIB_BENCH_LIBRARY gif)
if(GIFLIB_BENCH_INCLUDE_DIR AND GIFLIB_BENCH_LIBRARY)
  add_executable(gif_giflib_harness gif_giflib_harness.c)
  set_target_properties(gif_giflib_harness PROPERTIES C_STANDARD 11)
  target_compile_options(gif_giflib_harness PRIVATE -O2)
  target_include_directories(gif_giflib_harness PRIVATE ${GIFLIB_BENCH_INCLUDE_DIR})
  target_link_libraries(gif_giflib_harness PRIVATE ${GIFLIB_BENCH_LIBRARY})
  add_dependencies(gif_bench_tools gif_giflib_harness)
endif()
add_dependencies(bench gif_bench_tools)
