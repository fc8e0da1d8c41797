# Every target is compiled and linked with the hardening that Debian gives its own
# packages, so that `make run`, the tests and the package all run the same code.
#
#   -fstack-protector-strong      a canary in every function with an array or a local
#                                 whose address is taken
#   -fstack-clash-protection      large stack allocations probe page by page
#   -Wformat -Werror=format-security   no printf-like call with a non-literal format
#   -D_FORTIFY_SOURCE=2           memcpy, sprintf and friends check the sizes they know
#   -z relro -z now               the dynamic linker binds every symbol at start-up and
#                                 then makes the relocated data read-only
#
# These are the flags of ELF programs built with GCC or Clang. Other targets (a
# Windows cross build with MinGW-w64) keep the format warnings only: their stack
# protector and fortified calls need a runtime library of their own.
set(KNUFFELOOR_HARDENED OFF)
set(KNUFFELOOR_FORTIFY OFF)
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    return()
endif()

add_compile_options(-Wformat -Werror=format-security)

if(NOT CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
    return()
endif()

set(KNUFFELOOR_HARDENED ON)
add_compile_options(-fstack-protector-strong -fstack-clash-protection)
add_link_options(LINKER:-z,relro LINKER:-z,now)

# FORTIFY works from what the optimiser knows of object sizes, and glibc warns
# without optimisation, so a Debug build goes without. A sanitizer build goes
# without too: the fortified calls bypass the sanitizer's own checks of memcpy
# and friends, which see more. KNUFFELOOR_FORTIFY tells the tests what to expect.
if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$"
        AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
    set(KNUFFELOOR_FORTIFY ON)
    add_compile_definitions(_FORTIFY_SOURCE=2)
endif()
