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

# Everything a library links, itself and the libraries of its libraries, as the final link gets
# them (the private links of a static library included), one name a line into out_file.
function(morvane_write_link_closure library out_file)
    set(seen "")
    set(queue ${library})
    while(queue)
        list(POP_FRONT queue current)
        if(current IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${current})
        if(NOT TARGET ${current})
            continue()
        endif()
        get_target_property(links ${current} INTERFACE_LINK_LIBRARIES)
        get_target_property(imported ${current} IMPORTED)
        get_target_property(type ${current} TYPE)
        if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(own ${current} LINK_LIBRARIES)
            if(own)
                list(APPEND links ${own})
            endif()
        endif()
        foreach(link IN LISTS links)
            if(link MATCHES "^\\$<LINK_ONLY:([^$<>]+)>$")
                list(APPEND queue ${CMAKE_MATCH_1})
            elseif(link AND NOT link MATCHES "^\\$<" AND NOT link MATCHES "-NOTFOUND$")
                list(APPEND queue ${link})
            endif()
        endforeach()
    endwhile()
    list(JOIN seen "\n" text)
    file(WRITE ${out_file} "${text}\n")
endfunction()

set(morvane_links_dir ${PROJECT_BINARY_DIR}/module_links)
foreach(library morvane_fill morvane_profileqt)
    morvane_write_link_closure(${library} ${morvane_links_dir}/${library}.links)
endforeach()
add_test(NAME module_boundaries
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DLINKS_DIR=${morvane_links_dir}
        -P ${PROJECT_SOURCE_DIR}/cmake/CheckModuleBoundaries.cmake)
# The check itself finds a widget in the fill core, by its source and by its links: a small tree
# that has nothing else wrong.
set(morvane_boundary_probe ${PROJECT_BINARY_DIR}/module_boundary_probe)
file(WRITE ${morvane_boundary_probe}/src/fill/Probe.cpp "#include <QWidget>\n")
file(WRITE ${morvane_boundary_probe}/links/morvane_fill.links "morvane_fill\nQt6::Core\nQt6::Widgets\n")
file(WRITE ${morvane_boundary_probe}/links/morvane_profileqt.links "morvane_profileqt\n")
add_test(NAME module_boundaries_probe
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${morvane_boundary_probe}
        -DLINKS_DIR=${morvane_boundary_probe}/links
        -P ${PROJECT_SOURCE_DIR}/cmake/CheckModuleBoundaries.cmake)
set_tests_properties(module_boundaries_probe PROPERTIES PASS_REGULAR_EXPRESSION
    "src/fill/Probe.cpp uses widgets[^$]*morvane_fill links Qt6::Widgets")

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
