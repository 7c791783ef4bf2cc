# Pixel buffers and effects, then the render pipeline.
include(src/render/buffers.cmake OPTIONAL)
include(src/render/pipeline.cmake OPTIONAL)
