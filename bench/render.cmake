include(render_buffers.cmake OPTIONAL)
include(render_pipeline.cmake OPTIONAL)
