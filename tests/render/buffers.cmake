grabwell_add_test(test_render_buffers SOURCES
  render/fast_bmp_test.cpp
  render/fx_tone_test.cpp
  render/fx_geometry_test.cpp
  render/fx_filters_test.cpp
  render/fx_colors_test.cpp
)
