# The capture dispatcher and the twin switches over the role interfaces (core, no Qt).
list(APPEND GRABWELL_CORE_SOURCES
  src/capture/capture_dispatcher.cpp
  src/capture/switch_commands.cpp
)
