grabwell_add_fuzz(gif_reader)

# The core library is built without coverage feedback, so the codec's own sources are compiled
# into the fuzz target (with -fsanitize=fuzzer) to let the fuzzer see inside them. The target's
# definitions win over the library's copies at link time.
if(GRABWELL_FUZZ)
  set(_gif_fuzz_sources ${GRABWELL_CORE_SOURCES})
  list(FILTER _gif_fuzz_sources INCLUDE REGEX "^src/gif/")
  list(TRANSFORM _gif_fuzz_sources PREPEND "${CMAKE_SOURCE_DIR}/")
  target_sources(fuzz_gif_reader PRIVATE ${_gif_fuzz_sources})
endif()
