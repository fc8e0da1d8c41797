#pragma once

#include <windows.h>

// What the stand-in for shell32.dll (shell_stub.cpp) records of each call of
// its ShellExecuteA. The tests find the log through the stub's export
// "shellStubLog", a ShellStubLogFunction.
struct ShellStubCall {
    HWND owner;
    char operation[16];
    char file[MAX_PATH];
    LPCSTR parameters;
    LPCSTR directory;
    INT show;
};

struct ShellStubLog {
    int count;
    ShellStubCall calls[8];
};

using ShellStubLogFunction = const ShellStubLog *(*)();
