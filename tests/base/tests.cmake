grabwell_add_test(test_base SOURCES
  base/byte_order_test.cpp
  base/rounding_test.cpp
  base/utf8_test.cpp
  base/utf16_text_test.cpp
  base/clamp_test.cpp
  base/geometry_test.cpp
)
