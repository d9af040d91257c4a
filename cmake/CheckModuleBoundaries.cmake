# Checks the boundaries between the modules that the build alone cannot see:
# - only src/page and its tests speak to Qt WebEngine (by name or through runJavaScript);
# - the profile library stays free of Qt.
#   -DSOURCE_DIR=...  the project's source folder
set(failures "")

file(GLOB_RECURSE code LIST_DIRECTORIES false
    "${SOURCE_DIR}/src/*" "${SOURCE_DIR}/tests/*" "${SOURCE_DIR}/bench/*")
foreach(file ${code})
    file(RELATIVE_PATH name "${SOURCE_DIR}" "${file}")
    if(NOT name MATCHES "\\.(h|cpp|js|txt|cmake)$" OR name MATCHES "^(src|tests)/page/")
        continue()
    endif()
    file(STRINGS "${file}" hits REGEX "QWebEngine|runJavaScript")
    if(hits)
        list(APPEND failures "${name} speaks to the page engine, which only src/page may do")
    endif()
endforeach()

file(GLOB_RECURSE profile LIST_DIRECTORIES false "${SOURCE_DIR}/src/profile/*")
foreach(file ${profile})
    file(RELATIVE_PATH name "${SOURCE_DIR}" "${file}")
    file(STRINGS "${file}" hits REGEX "#include <Q|Qt6::")
    if(hits)
        list(APPEND failures "${name} uses Qt, which the profile library must not")
    endif()
endforeach()

if(failures)
    list(JOIN failures "\n" text)
    message(FATAL_ERROR "${text}")
endif()
