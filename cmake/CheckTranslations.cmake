# Checks that a translation is complete for the sources as they are: lupdate run over the sources
# into a copy of the .ts file finds no text that is new, gone or untranslated.
#   -DLUPDATE=...         the lupdate program
#   -DTS_FILE=...         the translation
#   -DSOURCES=a;b         the folders whose texts it translates
#   -DWORK_DIR=...        a folder for the copy
function(count_messages file out_total out_open)
    file(READ "${file}" text)
    string(REGEX MATCHALL "<message[ >]" messages "${text}")
    string(REGEX MATCHALL "type=\"(unfinished|obsolete|vanished)\"" open "${text}")
    list(LENGTH messages total)
    list(LENGTH open open_count)
    set(${out_total} ${total} PARENT_SCOPE)
    set(${out_open} ${open_count} PARENT_SCOPE)
endfunction()

file(MAKE_DIRECTORY "${WORK_DIR}")
get_filename_component(name "${TS_FILE}" NAME)
set(copy "${WORK_DIR}/${name}")
file(COPY_FILE "${TS_FILE}" "${copy}")
execute_process(
    COMMAND "${LUPDATE}" -silent -no-obsolete -locations none -extensions cpp,h ${SOURCES}
        -ts "${copy}"
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed with status ${status}")
endif()

count_messages("${TS_FILE}" kept_total kept_open)
count_messages("${copy}" fresh_total fresh_open)
if(NOT kept_open EQUAL 0 OR NOT fresh_open EQUAL 0 OR NOT kept_total EQUAL fresh_total)
    message(FATAL_ERROR
        "${TS_FILE} is not up to date with the sources: ${kept_total} texts (${kept_open} "
        "unfinished or obsolete), the sources have ${fresh_total} (${fresh_open} untranslated). "
        "Build the target morvane_update_translations and translate what it marks unfinished.")
endif()
message(STATUS "${name}: all ${kept_total} texts translated")
