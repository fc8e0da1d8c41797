# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the posix-threads
# flavour of GCC), the programs statically linked so that they run under Wine
# without the compiler's run-time DLLs beside them. Building needs no Wine; where
# wine64 is installed, the tests run through it in a Wine prefix of the build
# folder's own, with no display.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)

# Debian keeps the 64-bit loader out of PATH. Mono and Gecko are not wanted:
# the prefix is made without asking for them.
find_program(KNUFFELOOR_WINE64 wine64 PATHS /usr/lib/wine)
if(KNUFFELOOR_WINE64)
    set(CMAKE_CROSSCOMPILING_EMULATOR
        env -u DISPLAY -u WAYLAND_DISPLAY WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix WINEDEBUG=-all
            WINEDLLOVERRIDES=mscoree,mshtml= ${KNUFFELOOR_WINE64})
endif()
