# Pixel buffers and the effects that work on them.
list(APPEND GRABWELL_CORE_SOURCES
  src/render/fast_rgb.cpp
  src/render/fast_bmp.cpp
  src/render/fast_draw.cpp
  src/render/fx_tone.cpp
  src/render/fx_geometry.cpp
  src/render/fx_filters.cpp
  src/render/fx_colors.cpp
)
