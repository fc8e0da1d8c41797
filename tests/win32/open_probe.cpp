// A program for the real shell to open: it leaves a file "<its own path>.ran"
// behind, so that the test sees that it was started.
#include <windows.h>

#include <cstdio>
#include <string>

int main()
{
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (length == 0 || length == MAX_PATH)
        return 1;
    std::FILE *mark = std::fopen((std::string(path) + ".ran").c_str(), "w");
    if (!mark)
        return 1;
    std::fclose(mark);
    return 0;
}
