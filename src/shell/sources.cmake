# The shell's texts and window rules that need no window (core, no Qt).
list(APPEND GRABWELL_CORE_SOURCES
  src/shell/status_text.cpp
  src/shell/workbench_texts.cpp
  src/shell/popup_texts.cpp
  src/shell/footer_texts.cpp
)
