#include "console_output.h"

#include <shellapi.h>

namespace knuffeloor::tools {

int wideArguments(wchar_t ***argv)
{
    int argc = 0;
    wchar_t **all = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!all || argc < 1)
        return 0;
    *argv = all + 1;
    return argc - 1;
}

} // namespace knuffeloor::tools
