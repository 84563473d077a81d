// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
// What Windows reads from celestrix.exe itself: the version resource that
// Explorer shows in the file's properties, and the sizes of its icon.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

class ProgramFile : public testing::Test {
protected:
    // Fails the test at once when the program file carries no version block. Later methods read
    // from the copy kept in version.
    void SetUp() override
    {
        // GetFileVersionInfoSizeA requires this out argument, but its value is not used.
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeA(CELESTRIX_PROGRAM_FILE, &ignored);
        ASSERT_NE(size, 0u) << "no version resource in " << CELESTRIX_PROGRAM_FILE;
        version.resize(size);
        ASSERT_TRUE(GetFileVersionInfoA(CELESTRIX_PROGRAM_FILE, 0, size, version.data()));
    }

    // A value of the string table in the file's one language and code page.
    std::string Text(const std::string& key)
    {
        struct Translation {
            WORD Language;
            WORD CodePage;
        }* translation = nullptr;
        UINT length = 0;
        // Only the first language and code page pair is used. A missing or short translation table
        // gives a marker text that no expected value equals, so the failed comparison shows it.
        if (!VerQueryValueA(version.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                &length) || length < sizeof *translation)
            return "(no translation)";
        char path[64];
        // Builds the sub-block path from the pair as two four-digit hex numbers, then the key.
        wsprintfA(path, "\\StringFileInfo\\%04x%04x\\%s", translation->Language, translation->CodePage, key.c_str());
        char* value = nullptr;
        if (!VerQueryValueA(version.data(), path, reinterpret_cast<void**>(&value), &length) || !value)
            return "(none)";
        // The reported length counts the terminating NUL, which is dropped here; a length of 0
        // yields an empty string.
        return std::string(value, length > 0 ? length - 1 : 0);
    }

    std::vector<char> version;
};

TEST_F(ProgramFile, CarriesItsVersionAsNumbers)
{
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    // The root path returns the fixed-size block, whose standard signature is checked before its
    // fields are compared.
    ASSERT_TRUE(VerQueryValueA(version.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    ASSERT_GE(length, sizeof *fixed);
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    // MAKELONG puts 3 in the high word and 0 in the low word, so major and minor read 3.0. The low
    // doubleword holds build and revision, both 0.
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(0, 3)) << "3.0";
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(0, 3)) << "3.0";
    EXPECT_EQ(fixed->dwProductVersionLS, 0u);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

TEST_F(ProgramFile, NamesItsProductDescriptionCopyrightAndLicence)
{
    struct Case {
        const char* key;
        const char* expected;
    };
    // Each key is looked up through Text in the one translation.
    for (const Case& c : {Case{"ProductName", "Celestrix"}, Case{"ProductVersion", "3.0"},
             Case{"FileVersion", "3.0"}, Case{"OriginalFilename", "celestrix.exe"},
             Case{"CompanyName", "The Celestrix developers"},
             // Windows shows it as the program's name (Task Manager, "Open with").
             Case{"FileDescription", "Celestrix"},
             Case{"LegalCopyright", "Copyright (C) The Celestrix developers. Licence: GPL-3.0-or-later"}}) {
        EXPECT_EQ(Text(c.key), c.expected) << c.key;
    }
    // Comments need only contain the licence identifier somewhere in its text.
    EXPECT_NE(Text("Comments").find("GPL-3.0-or-later"), std::string::npos) << Text("Comments");
}

// The icon group lists each image's size; 0 stands for 256.
TEST(ProgramIcon, HoldsImagesOf16_32_48And256Pixels)
{
    // Loaded as data, so none of the program's code runs. It is released at the end only when
    // every ASSERT passes.
    const HMODULE program = LoadLibraryExA(CELESTRIX_PROGRAM_FILE, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(program, nullptr);
    const HRSRC found = FindResourceA(program, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(14));  // RT_GROUP_ICON
    ASSERT_NE(found, nullptr);
    const auto* group = static_cast<const std::uint8_t*>(LockResource(LoadResource(program, found)));
    ASSERT_NE(group, nullptr);
    // The group header is 6 bytes, with the little-endian image count in bytes 4 and 5. Each entry
    // after it is 14 bytes.
    const unsigned count = group[4] | group[5] << 8;
    // Ensures that every entry read below lies inside the resource.
    ASSERT_LE(6 + 14 * count, SizeofResource(program, found));
    std::set<int> sizes;
    for (unsigned entry = 0; entry < count; ++entry) {
        const std::uint8_t* image = group + 6 + 14 * entry;
        // Width and height are one byte each, so 256 is stored as 0 and restored here.
        const int width = image[0] == 0 ? 256 : image[0];
        EXPECT_EQ(image[1] == 0 ? 256 : image[1], width) << "square";
        // Bytes 6 and 7 of an entry hold the bit count, little-endian.
        EXPECT_EQ(image[6] | image[7] << 8, 32) << "bits a pixel at " << width;
        sizes.insert(width);
    }
    // A set, so a repeated size counts once. The test asks for exactly these four.
    EXPECT_EQ(sizes, (std::set<int>{16, 32, 48, 256}));
    FreeLibrary(program);
}

}  // namespace
