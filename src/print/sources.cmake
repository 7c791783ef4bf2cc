# Page layout arithmetic and the system facts (core, no Qt).
list(APPEND GRABWELL_CORE_SOURCES
  src/print/layout_arithmetic.cpp
  src/print/page_layout.cpp
  src/print/system_info.cpp
)
