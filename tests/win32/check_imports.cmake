# cmake -DOBJDUMP=<objdump> -DPROGRAM=<exe> -P check_imports.cmake
# Fails unless every DLL that the program imports is one of Windows' own: a
# program that needed the compiler's run-time DLLs (libstdc++, libgcc,
# winpthread) or any other would not start on a plain Windows.
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${OBJDUMP} could not read ${PROGRAM}")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]+" lines "${dump}")
if(NOT lines)
    message(FATAL_ERROR "no imports found in ${PROGRAM}")
endif()
set(windows_own advapi32.dll comctl32.dll comdlg32.dll gdi32.dll gdiplus.dll kernel32.dll msimg32.dll
    msvcrt.dll ole32.dll oleacc.dll oleaut32.dll shcore.dll shell32.dll shlwapi.dll user32.dll
    uxtheme.dll version.dll)
foreach(line IN LISTS lines)
    string(REPLACE "DLL Name: " "" dll "${line}")
    string(STRIP "${dll}" dll)
    string(TOLOWER "${dll}" lower)
    if(NOT lower IN_LIST windows_own)
        message(FATAL_ERROR "${PROGRAM} imports ${dll}, which is not one of Windows' own DLLs")
    endif()
    message(STATUS "imports ${dll}")
endforeach()
