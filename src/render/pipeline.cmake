# The render pipeline, the colour depth and the generated sample picture.
list(APPEND GRABWELL_CORE_SOURCES
  src/render/rotation_snap.cpp
  src/render/render_picture.cpp
  src/render/colour_depth.cpp
  src/render/sample_picture.cpp
)
