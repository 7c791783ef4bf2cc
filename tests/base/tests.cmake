grabwell_add_test(test_base SOURCES
  base/clamp_test.cpp
  base/geometry_test.cpp
)
