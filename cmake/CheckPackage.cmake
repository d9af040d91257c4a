# Builds the Debian package into a scratch folder and checks it with lintian: no error and no
# warning may be reported. -DBINARY_DIR: the build folder; -DWORK_DIR: a scratch folder;
# -DCPACK, -DLINTIAN: the cpack and lintian programs.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${CPACK} --config ${BINARY_DIR}/CPackConfig.cmake -B ${WORK_DIR}
    WORKING_DIRECTORY ${BINARY_DIR}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cpack failed: ${output}")
endif()
file(GLOB packages ${WORK_DIR}/*.deb)
if(NOT packages)
    message(FATAL_ERROR "cpack made no package: ${output}")
endif()
# lintian refuses to run as root unless told that this is meant.
execute_process(COMMAND ${LINTIAN} --allow-root --fail-on error,warning --no-tag-display-limit
        ${packages}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lintian found problems in ${packages}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
