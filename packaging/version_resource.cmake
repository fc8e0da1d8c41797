# knuffeloor_version_resource(<target>) compiles the Windows version information
# and icon, from knuffeloor.rc.in, into the executable <target>: the program, and
# the Windows tests, which read them back.
function(knuffeloor_version_resource target)
    set(KNUFFELOOR_RC_ICON "IDI_KNUFFELOOR ICON \"${PROJECT_SOURCE_DIR}/art/knuffeloor.ico\"")
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/knuffeloor.rc.in ${rc} @ONLY)
    target_sources(${target} PRIVATE ${rc})
endfunction()
