grabwell_add_test(test_render_buffers SOURCES
  render/fast_bmp_test.cpp
)
