# Installs the build into a fresh prefix and runs the installed programs the way a user of the
# package would: from a folder they cannot write, with their own data folder.
# -DBINARY_DIR: the build folder; -DWORK_DIR: a scratch folder for this check;
# -DPROGRAM_TARGETS: what make run builds; -DDATA_TARGETS: the targets that place the data.
cmake_policy(SET CMP0057 NEW)
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
set(data_home ${WORK_DIR}/data-home)
set(work ${WORK_DIR}/work)
file(MAKE_DIRECTORY ${prefix} ${data_home} ${work})

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BINARY_DIR} --prefix ${prefix}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "install failed: ${output}")
endif()

foreach(file
        bin/morvane
        bin/morvane-profile
        share/morvane/pages/welcome-zh.html
        share/morvane/pages/welcome-en.html
        share/morvane/pages/about.html
        share/morvane/pages/registered.html
        share/morvane/sample/key.txt
        share/morvane/sample/info.txt
        share/morvane/sample/infoen.txt
        share/morvane/choices/countries.txt
        share/morvane/choices/regions.txt
        share/morvane/choices/months.txt
        share/morvane/choices/genders.txt
        share/applications/morvane.desktop
        share/metainfo/org.example.morvane.Morvane.metainfo.xml
        share/doc/morvane/copyright
        share/doc/morvane/changelog.gz
        share/icons/hicolor/scalable/apps/morvane.svg
        share/man/man1/morvane.1.gz
        share/man/man1/morvane-profile.1.gz)
    if(NOT EXISTS ${prefix}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

# Every program the package installs, and the data the program reads beside itself, is built by
# make run: without the tables, drop-down lists stay unfilled.
file(GLOB programs RELATIVE ${prefix}/bin ${prefix}/bin/*)
foreach(target ${programs} ${DATA_TARGETS})
    if(NOT target IN_LIST PROGRAM_TARGETS)
        message(FATAL_ERROR "make run does not build ${target} (it builds ${PROGRAM_TARGETS})")
    endif()
endforeach()

# The installed files cannot be written by whoever runs them (root aside, which the check of the
# bin folder below covers).
execute_process(COMMAND chmod -R a-w ${prefix} ${work})
execute_process(COMMAND ${CMAKE_COMMAND} -E env
        --unset=QTWEBENGINE_DISABLE_SANDBOX
        XDG_DATA_HOME=${data_home} HOME=${WORK_DIR}/no-home
        ${prefix}/bin/morvane-profile check
    WORKING_DIRECTORY ${work}
    RESULT_VARIABLE check_status OUTPUT_VARIABLE check_output ERROR_VARIABLE check_output)
# A user who ran a build of the program before has a data folder that holds only the page
# engine's browsing data: the installed program gives it the sample all the same.
set(browsed_home ${WORK_DIR}/browsed-home)
file(MAKE_DIRECTORY ${browsed_home}/Morvane/browser)
execute_process(COMMAND ${CMAKE_COMMAND} -E env
        XDG_DATA_HOME=${browsed_home} HOME=${WORK_DIR}/no-home
        ${prefix}/bin/morvane-profile match email
    WORKING_DIRECTORY ${work}
    RESULT_VARIABLE browsed_status OUTPUT_VARIABLE browsed_output ERROR_VARIABLE browsed_output)
if(NOT browsed_status EQUAL 0 OR NOT EXISTS ${browsed_home}/Morvane/infoen.txt)
    message(FATAL_ERROR "a data folder with browsing data only got no sample (${browsed_status}): "
        "${browsed_output}")
endif()
execute_process(COMMAND ${prefix}/bin/morvane --help
    RESULT_VARIABLE help_status OUTPUT_VARIABLE help_output ERROR_VARIABLE help_output)
foreach(program morvane morvane-profile)
    execute_process(COMMAND ${prefix}/bin/${program} --version
        RESULT_VARIABLE version_status OUTPUT_VARIABLE version_output ERROR_VARIABLE version_error)
    if(NOT version_status EQUAL 0 OR NOT version_output MATCHES "^${program} [0-9.]+\n$")
        message(FATAL_ERROR "installed ${program} --version failed (${version_status}): "
            "${version_output}${version_error}")
    endif()
endforeach()
execute_process(COMMAND chmod -R u+w ${prefix} ${work})
if(NOT check_status EQUAL 0)
    message(FATAL_ERROR "installed morvane-profile check failed (${check_status}): ${check_output}")
endif()
foreach(name key.txt info.txt infoen.txt)
    if(NOT EXISTS ${data_home}/Morvane/${name})
        message(FATAL_ERROR "sample ${name} was not copied into the data folder")
    endif()
    file(READ ${data_home}/Morvane/${name} copied HEX)
    file(READ ${prefix}/share/morvane/sample/${name} shipped HEX)
    if(NOT copied STREQUAL shipped)
        message(FATAL_ERROR "the copy of ${name} differs from the sample")
    endif()
endforeach()
# A file the person removed from the data folder stays removed: a later start does not copy the
# sample's (an invented person's details) again, and using it gives the usual error.
file(REMOVE ${data_home}/Morvane/infoen.txt)
execute_process(COMMAND ${CMAKE_COMMAND} -E env
        XDG_DATA_HOME=${data_home} HOME=${WORK_DIR}/no-home
        ${prefix}/bin/morvane-profile match --english email
    WORKING_DIRECTORY ${work}
    RESULT_VARIABLE removed_status OUTPUT_VARIABLE removed_output ERROR_VARIABLE removed_output)
if(EXISTS ${data_home}/Morvane/infoen.txt)
    message(FATAL_ERROR "the installed program brought back a removed infoen.txt")
endif()
if(NOT removed_status EQUAL 2 OR NOT removed_output MATCHES "Cannot open file [^\n]*infoen.txt")
    message(FATAL_ERROR "without infoen.txt (${removed_status}): ${removed_output}")
endif()

file(GLOB written ${prefix}/bin/*.txt ${work}/*)
if(written)
    message(FATAL_ERROR "the installed program wrote beside itself: ${written}")
endif()
if(NOT help_status EQUAL 0 OR NOT help_output MATCHES "morvane")
    message(FATAL_ERROR "installed morvane --help failed (${help_status}): ${help_output}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
