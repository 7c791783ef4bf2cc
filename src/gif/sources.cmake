list(APPEND GRABWELL_CORE_SOURCES
  src/gif/gif_byte_reader.cpp
  src/gif/gif_color_lookup.cpp
  src/gif/gif_color_map.cpp
  src/gif/gif_extensions.cpp
  src/gif/gif_frame.cpp
  src/gif/gif_image.cpp
  src/gif/gif_lzw_decoder.cpp
  src/gif/gif_lzw_encoder.cpp
  src/gif/gif_quantizer.cpp
  src/gif/gif_reader.cpp
  src/gif/gif_reduce.cpp
  src/gif/gif_render.cpp
  src/gif/gif_writer.cpp
)
