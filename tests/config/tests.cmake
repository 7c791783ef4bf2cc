grabwell_add_test(test_config SOURCES
  config/registry_test.cpp
  config/registry_file_test.cpp
  config/settings_store_test.cpp
  config/hotkey_rules_test.cpp
  config/save_defaults_test.cpp
)
