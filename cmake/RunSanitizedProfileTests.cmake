# Configures, builds and tests the profile library alone with ASan and UBSan.
# -DSOURCE_DIR, -DBINARY_DIR; -DWARNINGS_AS_ERRORS: as in the build that runs it.
foreach(step
        "${CMAKE_COMMAND};-S;${SOURCE_DIR};-B;${BINARY_DIR};-DMORVANE_PROFILE_ONLY=ON;-DMORVANE_SANITIZE=ON;-DCMAKE_BUILD_TYPE=Debug;-DMORVANE_WARNINGS_AS_ERRORS=${WARNINGS_AS_ERRORS}"
        "${CMAKE_COMMAND};--build;${BINARY_DIR};--parallel;2"
        "${CMAKE_CTEST_COMMAND};--test-dir;${BINARY_DIR};--output-on-failure")
    execute_process(COMMAND ${step} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "sanitized profile tests failed at: ${step}")
    endif()
endforeach()
