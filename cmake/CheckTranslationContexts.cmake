# Checks that every translation context is declared once (a class's tr, or
# Q_DECLARE_TR_FUNCTIONS for a file's texts) rather than spelled beside each text.
#   -DSOURCE_DIR=...  the project's source folder
set(failures "")

file(GLOB_RECURSE code LIST_DIRECTORIES false "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp")
list(SORT code)
foreach(file ${code})
    file(RELATIVE_PATH name "${SOURCE_DIR}" "${file}")
    file(STRINGS "${file}" hits REGEX "QCoreApplication::translate\\(|QT_TRANSLATE_NOOP")
    foreach(hit ${hits})
        string(STRIP "${hit}" hit)
        list(APPEND failures "${name}: ${hit}")
    endforeach()
endforeach()

if(failures)
    list(JOIN failures "\n" text)
    message(FATAL_ERROR "These lines spell a translation context:\n${text}")
endif()
