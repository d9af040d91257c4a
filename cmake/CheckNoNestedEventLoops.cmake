# Checks that the program never waits in an event loop of its own: no QEventLoop, no
# processEvents, no exec() of a dialog, menu or loop. Every wait is a callback or a signal, so
# that nothing can be destroyed under a caller that waits.
#   -DSOURCE_DIR=...  the project's source folder
set(failures "")

file(GLOB_RECURSE code LIST_DIRECTORIES false "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp")
list(SORT code)
foreach(file ${code})
    file(RELATIVE_PATH name "${SOURCE_DIR}" "${file}")
    file(READ "${file}" content)
    # One list element a line: the characters that a CMake list treats as its own are put aside.
    string(REPLACE ";" "<semicolon>" content "${content}")
    string(REPLACE "[" "<open>" content "${content}")
    string(REPLACE "]" "<close>" content "${content}")
    string(REPLACE "\n" ";" lines "${content}")
    set(number 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(line MATCHES "QEventLoop|processEvents|(\\.|->)exec\\(")
            string(STRIP "${line}" line)
            string(REPLACE "<semicolon>" "" line "${line}")
            string(REPLACE "<open>" "[" line "${line}")
            string(REPLACE "<close>" "]" line "${line}")
            list(APPEND failures "${name}:${number}: ${line}")
        endif()
    endforeach()
endforeach()

if(failures)
    list(JOIN failures "\n" text)
    message(FATAL_ERROR "These lines run an event loop of their own:\n${text}")
endif()
