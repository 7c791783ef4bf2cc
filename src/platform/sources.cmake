list(APPEND GRABWELL_CORE_SOURCES
  src/platform/pixel_format.cpp
  src/platform/palettes.cpp
  src/platform/bitmap.cpp
)
include(src/platform/registry.cmake OPTIONAL)
