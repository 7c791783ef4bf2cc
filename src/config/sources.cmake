# Settings: the stored values and their load and save, the hotkey rules, the save defaults.
list(APPEND GRABWELL_CORE_SOURCES
  src/config/settings_state.cpp
  src/config/settings_store.cpp
  src/config/settings_texts.cpp
  src/config/hotkey_rules.cpp
  src/config/save_defaults.cpp
)
