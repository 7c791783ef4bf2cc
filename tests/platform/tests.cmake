grabwell_add_test(test_platform SOURCES
  platform/bitmap_test.cpp
)
