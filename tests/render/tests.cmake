include(render/buffers.cmake OPTIONAL)
include(render/pipeline.cmake OPTIONAL)
