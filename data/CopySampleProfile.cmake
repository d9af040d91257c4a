# Puts the sample profile beside the program: copies each file of SOURCE_DIR into TARGET_DIR only
# when TARGET_DIR has no file of that name yet, so a profile the user has edited is never replaced.
foreach(name key.txt info.txt infoen.txt)
    if(NOT EXISTS "${TARGET_DIR}/${name}")
        file(COPY_FILE "${SOURCE_DIR}/${name}" "${TARGET_DIR}/${name}")
        # The files hold personal data once they are filled in.
        file(CHMOD "${TARGET_DIR}/${name}" PERMISSIONS OWNER_READ OWNER_WRITE)
        message(STATUS "Sample profile file ${TARGET_DIR}/${name}")
    endif()
endforeach()
