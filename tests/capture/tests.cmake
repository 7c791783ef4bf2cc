grabwell_add_test(test_capture SOURCES
  capture/capture_dispatcher_test.cpp
  capture/switch_commands_test.cpp
)
