# Checks the boundaries between the modules that the build alone cannot see:
# - only src/page and its tests speak to Qt WebEngine (by name or through runJavaScript);
# - the profile library stays free of Qt;
# - the fill core (src/fill) and the profile's Qt side (src/profileqt) use Qt Core only: no
#   widget, no window, no page engine, in their sources and in everything they link.
#   -DSOURCE_DIR=...  the project's source folder
#   -DLINKS_DIR=...   where the build wrote what each of those libraries links, one
#                     <library>.links file each (cmake/Guardrails.cmake); none: not checked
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

foreach(module fill profileqt)
    file(GLOB_RECURSE core LIST_DIRECTORIES false "${SOURCE_DIR}/src/${module}/*")
    foreach(file ${core})
        file(RELATIVE_PATH name "${SOURCE_DIR}" "${file}")
        file(STRINGS "${file}" hits REGEX
            "QtWidgets|QtGui|QWidget|QApplication|QGuiApplication|Qt6::Widgets|Qt6::Gui|morvane_ui|morvane_page($|[^_])|\"(PageEngine|ErrorBox|StandInFonts)\\.h\"")
        if(hits)
            list(APPEND failures
                "${name} uses widgets, windows or the page engine, which src/${module} must not")
        endif()
    endforeach()
    if(DEFINED LINKS_DIR)
        file(STRINGS "${LINKS_DIR}/morvane_${module}.links" links)
        foreach(link ${links})
            if(link MATCHES "^(Qt6::(Widgets|Gui|WebEngine.*)|morvane_ui|morvane_page)$")
                list(APPEND failures "morvane_${module} links ${link}, which it must not")
            endif()
        endforeach()
    endif()
endforeach()

if(failures)
    list(JOIN failures "\n" text)
    message(FATAL_ERROR "${text}")
endif()
