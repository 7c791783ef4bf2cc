# Picture files: each format written and read beside the floors and the peers.
grabwell_add_bench(bench_files files_bench.cpp)
if(GRABWELL_GUI)
  target_link_libraries(bench_files PRIVATE grabwell_qtdraw)
  target_compile_definitions(bench_files PRIVATE GRABWELL_BENCH_METAFILES)
endif()
