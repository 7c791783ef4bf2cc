# The base layer: byte order, rounding, UTF-8, geometry, clamping, picture limits (core, no Qt).
list(APPEND GRABWELL_CORE_SOURCES
  src/base/rounding.cpp
  src/base/utf8.cpp
  src/base/utf16_text.cpp
)
