# Runs a program and checks its exit status and what it wrote to each stream.
#   -DPROGRAM=...             the program
#   -DARGUMENTS=a;b           its arguments
#   -DEXPECTED_STATUS=n       the exit status it must give
#   -DSTDOUT_MATCHES=regex    what standard output must match ("^$" for nothing)
#   -DSTDERR_MATCHES=regex    what standard error must match ("^$" for nothing)
#   -DSTDERR_EXCLUDES=regex   what standard error must not contain (it may hold Qt's notices)
#   -DEMPTY_ENVIRONMENT=ON    run it with no environment at all (no display, no settings)
set(launcher "")
if(EMPTY_ENVIRONMENT)
    set(launcher env -i)
endif()
execute_process(COMMAND ${launcher} ${PROGRAM} ${ARGUMENTS}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    TIMEOUT 60)
set(failed FALSE)
if(NOT status STREQUAL EXPECTED_STATUS)
    message(SEND_ERROR "exit status ${status}, expected ${EXPECTED_STATUS}")
    set(failed TRUE)
endif()
if(NOT out MATCHES "${STDOUT_MATCHES}")
    message(SEND_ERROR "standard output does not match ${STDOUT_MATCHES}:\n${out}")
    set(failed TRUE)
endif()
if(DEFINED STDERR_MATCHES AND NOT err MATCHES "${STDERR_MATCHES}")
    message(SEND_ERROR "standard error does not match ${STDERR_MATCHES}:\n${err}")
    set(failed TRUE)
endif()
if(DEFINED STDERR_EXCLUDES AND err MATCHES "${STDERR_EXCLUDES}")
    message(SEND_ERROR "standard error contains ${STDERR_EXCLUDES}:\n${err}")
    set(failed TRUE)
endif()
if(failed)
    message(FATAL_ERROR "${PROGRAM} ${ARGUMENTS} did not answer as expected")
endif()
