// Copies its argument into a buffer of 8 bytes, a length that the compiler knows
// against one that only the run knows. Built with FORTIFY, the copy is checked
// and a longer argument ends the program before it writes past the buffer.
#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    char name[8];
    std::strcpy(name, argv[1]);
    std::puts(name);
    return 0;
}
