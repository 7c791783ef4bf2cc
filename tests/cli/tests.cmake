# grabwell-cli, run as a program; the picture reading and writing it uses are linked in directly.
grabwell_add_test(test_cli SOURCES
  cli/cli_test.cpp
  ${CMAKE_SOURCE_DIR}/src/cli/picture_io.cpp
)
add_dependencies(test_cli grabwell-cli)
target_compile_definitions(test_cli PRIVATE GRABWELL_CLI="$<TARGET_FILE:grabwell-cli>")
