# Puts the sample profile beside the program: copies each file of SOURCE_DIR into TARGET_DIR only
# when TARGET_DIR has no file of that name yet, so a profile the user has edited is never replaced.
foreach(name key.txt info.txt infoen.txt)
    if(NOT EXISTS "${TARGET_DIR}/${name}")
        # With the sample's permission bits, as the checkout made them: a build folder that
        # others share stays readable to them.
        file(COPY_FILE "${SOURCE_DIR}/${name}" "${TARGET_DIR}/${name}")
        message(STATUS "Sample profile file ${TARGET_DIR}/${name}")
    endif()
endforeach()
