# End-to-end tests of `grabwell` on the project's test desktop (see tests/e2e/e2e.sh).
if(TARGET grabwell)
  foreach(case first_start print_screen save_numbered client_area two_monitors suspend exit hidden_icon)
    add_test(NAME e2e_${case}
      COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/e2e.sh $<TARGET_FILE:grabwell> ${CMAKE_BINARY_DIR}/e2e-output ${case})
    set_tests_properties(e2e_${case} PROPERTIES TIMEOUT 120 LABELS e2e RESOURCE_LOCK x-desktop)
  endforeach()
endif()
