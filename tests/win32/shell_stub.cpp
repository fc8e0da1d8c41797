// A stand-in for shell32.dll whose ShellExecuteA opens nothing and records
// every argument that it is handed, at the width that Windows gives it.
#define WIN32_LEAN_AND_MEAN // keeps shellapi.h and its import of ShellExecuteA out
#include "shell_stub.h"

#include <cstring>
#include <iterator>

namespace {

ShellStubLog log;

void copyText(char *to, std::size_t size, LPCSTR from)
{
    if (from)
        std::strncpy(to, from, size - 1);
}

} // namespace

extern "C" __declspec(dllexport) HINSTANCE WINAPI
    ShellExecuteA(HWND owner, LPCSTR operation, LPCSTR file, LPCSTR parameters, LPCSTR directory,
                  INT show)
{
    if (log.count < static_cast<int>(std::size(log.calls))) {
        ShellStubCall &call = log.calls[log.count];
        call.owner = owner;
        copyText(call.operation, sizeof call.operation, operation);
        copyText(call.file, sizeof call.file, file);
        call.parameters = parameters;
        call.directory = directory;
        call.show = show;
    }
    ++log.count;
    return reinterpret_cast<HINSTANCE>(INT_PTR{42}); // above 32: success
}

extern "C" __declspec(dllexport) const ShellStubLog *shellStubLog()
{
    return &log;
}
