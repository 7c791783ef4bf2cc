grabwell_add_test(test_print SOURCES
  print/page_layout_test.cpp
  print/system_info_test.cpp
)
