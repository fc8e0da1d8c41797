// This test program carries the program's version resource and icon, compiled
// from packaging/knuffeloor.rc.in, and reads them back through the version API
// as Explorer's properties page does.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<unsigned char> ownVersionInfo()
{
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(path, &ignored);
    std::vector<unsigned char> info(size);
    if (size == 0 || !GetFileVersionInfoA(path, 0, size, info.data()))
        info.clear();
    return info;
}

} // namespace

TEST(VersionResource, NumbersAreOneZeroZeroZero)
{
    std::vector<unsigned char> info = ownVersionInfo();
    ASSERT_FALSE(info.empty()) << "no version resource in the executable";
    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(info.data(), "\\", reinterpret_cast<void **>(&fixed), &length));
    ASSERT_GE(length, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    // 1.0.0.0: major.minor in the high word, build.revision in the low word.
    EXPECT_EQ(fixed->dwFileVersionMS, 0x0001'0000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x0001'0000u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0u);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

TEST(VersionResource, TextsAreTheProgramsOwnInDutch)
{
    std::vector<unsigned char> info = ownVersionInfo();
    ASSERT_FALSE(info.empty()) << "no version resource in the executable";

    // The language and code page that the texts are filed under.
    struct Translation {
        WORD language, codePage;
    } *translation = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(info.data(), "\\VarFileInfo\\Translation",
                               reinterpret_cast<void **>(&translation), &length));
    ASSERT_GE(length, sizeof(Translation));
    EXPECT_EQ(translation->language, 0x0413); // Dutch (Netherlands)
    EXPECT_EQ(translation->codePage, 1252);

    const struct {
        const char *name;
        const char *value;
    } texts[] = {
        {"FileDescription", "Voed je eigen beestje op met dit programma."},
        {"FileVersion", "1.0.0.0"},
        {"ProductVersion", "1.00"},
        {"ProductName", "Knuffeloor"},
        {"OriginalFilename", "knuffeloor.exe"},
    };
    for (const auto &text : texts) {
        SCOPED_TRACE(text.name);
        const std::string key = std::string("\\StringFileInfo\\041304E4\\") + text.name;
        char *value = nullptr;
        length = 0;
        ASSERT_TRUE(
            VerQueryValueA(info.data(), key.c_str(), reinterpret_cast<void **>(&value), &length));
        EXPECT_STREQ(value, text.value);
    }
}

TEST(VersionResource, CarriesTheProgramIconAtItsSmallSizes)
{
    for (const int size : {16, 32}) {
        SCOPED_TRACE(size);
        HANDLE icon =
            LoadImageA(GetModuleHandleA(nullptr), "IDI_KNUFFELOOR", IMAGE_ICON, size, size, 0);
        ASSERT_NE(icon, nullptr);
        ICONINFO parts{};
        ASSERT_TRUE(GetIconInfo(static_cast<HICON>(icon), &parts));
        BITMAP colour{};
        ASSERT_TRUE(GetObjectA(parts.hbmColor, sizeof colour, &colour));
        EXPECT_EQ(colour.bmWidth, size);
        EXPECT_EQ(colour.bmHeight, size);
        DeleteObject(parts.hbmColor);
        DeleteObject(parts.hbmMask);
        DestroyIcon(static_cast<HICON>(icon));
    }
}
