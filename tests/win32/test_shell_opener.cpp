#include "shell_stub.h"
#include "shell/shell_opener.h"

#include <gtest/gtest.h>

#include <string>

using namespace knuffeloor;

namespace {

constexpr char stubLibrary[] = "knuffeloor_shell_stub.dll";

// The folder of this test program, where the stub and the probe are built.
std::string ownFolder()
{
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string own(path, length);
    return own.substr(0, own.find_last_of('\\') + 1);
}

// Each test starts without the stub loaded and leaves it unloaded.
class ShellOpenerWithStub : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(GetModuleHandleA(stubLibrary), nullptr); }
    void TearDown() override
    {
        while (HMODULE stub = GetModuleHandleA(stubLibrary))
            FreeLibrary(stub);
    }

    // The stub's record of its calls; none while it is not loaded.
    static const ShellStubLog *log()
    {
        HMODULE stub = GetModuleHandleA(stubLibrary);
        if (!stub)
            return nullptr;
        const auto logOf = reinterpret_cast<ShellStubLogFunction>(
            reinterpret_cast<void *>(GetProcAddress(stub, "shellStubLog")));
        return logOf();
    }
};

} // namespace

TEST_F(ShellOpenerWithStub, EachRequestHandsTheRoutineItsSixArgumentsAtFullWidth)
{
    // Handles with bits above the low 32: a declaration of 32-bit arguments
    // would cut them short, and the texts' addresses with them.
    const HWND owners[] = {
        reinterpret_cast<HWND>(UINT_PTR{0x7654'3210'0BAD'F00D}),
        reinterpret_cast<HWND>(UINT_PTR{0x0000'0001'0000'0000}),
        nullptr,
    };
    const char *const addresses[] = {"http://www.example.com", "http://www.example.com",
                                     "C:\\Knuffeloor\\niets.txt"};
    ShellOpener shell(stubLibrary);
    for (int i = 0; i < 3; ++i)
        shell.open(owners[i], addresses[i]);

    const ShellStubLog *calls = log();
    ASSERT_NE(calls, nullptr) << "the opener never loaded the stub";
    ASSERT_EQ(calls->count, 3);
    for (int i = 0; i < 3; ++i) {
        const ShellStubCall &call = calls->calls[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(call.owner, owners[i]);
        EXPECT_STREQ(call.operation, "Open");
        EXPECT_STREQ(call.file, addresses[i]);
        EXPECT_EQ(call.parameters, nullptr);
        EXPECT_EQ(call.directory, nullptr);
        EXPECT_EQ(call.show, 1); // SW_SHOWNORMAL
    }
}

TEST_F(ShellOpenerWithStub, TheRoutineIsBoundOnFirstUseAndKeptForEveryLaterRequest)
{
    ShellOpener shell(stubLibrary);
    EXPECT_EQ(GetModuleHandleA(stubLibrary), nullptr) << "bound before the first request";

    shell.open(nullptr, "http://www.example.com");
    const HMODULE stub = GetModuleHandleA(stubLibrary);
    ASSERT_NE(stub, nullptr);
    shell.open(nullptr, "http://www.example.com");
    shell.open(nullptr, "http://www.example.com");
    EXPECT_EQ(log()->count, 3);

    // Loaded once and never released: a single FreeLibrary unloads it. A
    // lookup at each request would have loaded it three times.
    FreeLibrary(stub);
    EXPECT_EQ(GetModuleHandleA(stubLibrary), nullptr);
}

TEST(ShellOpener, DropsTheRequestWhenTheLibraryOrTheRoutineIsMissing)
{
    // kernel32.dll is there but holds no ShellExecuteA. Coming back is the
    // check: a call through the missing routine would end the process.
    for (const char *library : {"knuffeloor_no_such_library.dll", "kernel32.dll"}) {
        SCOPED_TRACE(library);
        ShellOpener shell(library);
        shell.open(nullptr, "http://www.example.com");
        shell.open(nullptr, "http://www.example.com");
    }
}

// Wine's own shell32.dll. Without a display there is no window to own
// anything, so the owner is none.
TEST(ShellOpenerWithTheRealShell, StartsTheProgramItIsGiven)
{
    const std::string probe = ownFolder() + "open_probe.exe";
    const std::string mark = probe + ".ran";
    DeleteFileA(mark.c_str());

    ShellOpener shell;
    shell.open(nullptr, probe.c_str());

    // The shell starts the program and returns; the program runs on its own.
    bool ran = false;
    for (int i = 0; i < 600 && !ran; ++i) {
        ran = GetFileAttributesA(mark.c_str()) != INVALID_FILE_ATTRIBUTES;
        if (!ran)
            Sleep(50);
    }
    EXPECT_TRUE(ran) << probe << " did not run";
    DeleteFileA(mark.c_str());
}

TEST(ShellOpenerWithTheRealShell, AnAddressNothingCanOpenComesBackQuietly)
{
    // A file that does not exist: nothing is started and nothing can hang.
    const std::string nothing = ownFolder() + "niets-om-te-openen.knuffeloor";
    // The premise: asked directly, the shell answers that it cannot open it
    // (32 or less is a failure).
    EXPECT_LE(reinterpret_cast<INT_PTR>(
                  ShellExecuteA(nullptr, "Open", nothing.c_str(), nullptr, nullptr, SW_SHOWNORMAL)),
              32);

    // The opener hands the same request over, twice, and comes back each time
    // with nothing to report.
    ShellOpener shell;
    shell.open(nullptr, nothing.c_str());
    shell.open(nullptr, nothing.c_str());
}
