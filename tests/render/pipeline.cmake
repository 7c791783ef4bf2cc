grabwell_add_test(test_render_pipeline SOURCES
  render/render_picture_test.cpp
  render/colour_depth_test.cpp
)
