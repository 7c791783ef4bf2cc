# grabwell_add_fuzz(NAME [LIBS ...]): fuzz/NAME_fuzz.cpp defines LLVMFuzzerTestOneInput.
# Every build gets a replay executable that CTest runs over the kept corpus fuzz/corpus/NAME/
# (regressions and seeds); with GRABWELL_FUZZ (clang) the real libFuzzer target fuzz_NAME is built too.
function(grabwell_add_fuzz name)
  cmake_parse_arguments(F "" "" "LIBS" ${ARGN})
  set(src ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/${name}_fuzz.cpp)
  add_executable(fuzz_replay_${name} ${src} fuzz/replay_main.cpp)
  target_include_directories(fuzz_replay_${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(fuzz_replay_${name} PRIVATE grabwell_core ${F_LIBS})
  add_test(NAME fuzz_replay_${name}
    COMMAND fuzz_replay_${name} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${name})
  set_tests_properties(fuzz_replay_${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(GRABWELL_FUZZ)
    add_executable(fuzz_${name} ${src})
    target_include_directories(fuzz_${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
    target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(fuzz_${name} PRIVATE grabwell_core ${F_LIBS})
  endif()
  # A short real fuzzing run in CI (clang, AddressSanitizer, UndefinedBehaviorSanitizer).
  if(NOT GRABWELL_FUZZ)
    add_test(NAME fuzz_short_${name}
      COMMAND ${CMAKE_SOURCE_DIR}/scripts/fuzz-run ${name} 30)
    set_tests_properties(fuzz_short_${name} PROPERTIES TIMEOUT 900 LABELS fuzz RUN_SERIAL TRUE)
  endif()
endfunction()

include(fuzz/gif.cmake OPTIONAL)
include(fuzz/files.cmake OPTIONAL)
