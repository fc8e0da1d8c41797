# The same sources give the same binaries wherever they are built: the paths of the
# source and build trees are mapped out of __FILE__ and the debug information
# (whose bytes also go into the program's build ID). The last matching map wins,
# so the build tree, which usually lies inside the source tree, comes second.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(
        -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
        -ffile-prefix-map=${PROJECT_BINARY_DIR}=./build)
endif()

# A Windows executable's header holds the time it was linked, unless told not to.
if(WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_link_options(LINKER:--no-insert-timestamp)
endif()
