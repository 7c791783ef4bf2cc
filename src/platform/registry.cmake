# The typed registry: keys and values, the .reg text format, the per-user file.
list(APPEND GRABWELL_CORE_SOURCES
  src/platform/registry.cpp
  src/platform/registry_text.cpp
  src/platform/registry_file.cpp
)
