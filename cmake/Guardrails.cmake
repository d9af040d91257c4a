# The project's own checks beside its tests: formatting, module boundaries, no nested event
# loops, no files that include each other and translation contexts declared once.

file(GLOB_RECURSE morvane_formatted_sources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h
    ${PROJECT_SOURCE_DIR}/tests/*.cpp ${PROJECT_SOURCE_DIR}/tests/*.h
    ${PROJECT_SOURCE_DIR}/bench/*.cpp ${PROJECT_SOURCE_DIR}/bench/*.h)

find_program(CLANG_FORMAT NAMES clang-format REQUIRED)
# "cmake --build build --target format" formats every source file by the root .clang-format.
add_custom_target(format
    COMMAND ${CLANG_FORMAT} -i ${morvane_formatted_sources}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Formatting the sources"
    VERBATIM)
add_test(NAME format_check
    COMMAND ${CLANG_FORMAT} --dry-run --Werror ${morvane_formatted_sources}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})

add_test(NAME module_boundaries
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
        -P ${PROJECT_SOURCE_DIR}/cmake/CheckModuleBoundaries.cmake)

# No part of the program waits in an event loop of its own; the check lists every line that does.
add_test(NAME no_nested_event_loops
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
        -P ${PROJECT_SOURCE_DIR}/cmake/CheckNoNestedEventLoops.cmake)

# No two files include each other; the check names every pair that does.
add_test(NAME no_mutual_includes
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
        -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludePairs.cmake)

# Every translation context is declared once, never spelled beside a text.
add_test(NAME translation_contexts_declared
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
        -P ${PROJECT_SOURCE_DIR}/cmake/CheckTranslationContexts.cmake)
