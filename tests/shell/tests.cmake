grabwell_add_test(test_shell SOURCES
  shell/status_text_test.cpp
  shell/footer_texts_test.cpp
  shell/workbench_texts_test.cpp
)
