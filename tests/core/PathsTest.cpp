/*
 * Checks, on real folders in a temporary tree, how the engine and project folders are settled from
 * the executable's folder, and how one directory entry is found by a name whose letter case may
 * differ. The tests hand over the base folder as text ending in a slash and compare the answer as
 * UTF-8. The engine cases share a fixture and rebuild its two candidate folders before each case,
 * while the other tables run over one unchanging tree. The lookups by letter case need a
 * case-sensitive file system, because names differing only in case stand side by side.
 */
#include "core/Paths.h"
#include "core/ProcessGlobals.h"
#include "core/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
namespace fs = std::filesystem;

FString ToEngineText(const fs::path& Path)
{
    return FString(std::string_view(Path.string()));
}

// An executable folder eight levels down, so that both the default
// "../../../Engine/" and the compiled-in fallback (eight levels up) land
// inside the temporary tree.
class EngineDirectoryTest : public testing::Test
{
protected:
    EngineDirectoryTest() : BaseDir(Temp.MakeDir("d1/d2/d3/d4/d5/d6/d7/d8")) {}

    // A null Fallback stands for a build without a compiled-in folder.
    FString Settle(const TCHAR* Fallback) const
    {
        return Engine::Detail::SettleEngineDirectory(ToEngineText(BaseDir) + TEXT("/"), Fallback);
    }

    // Temp stays first: members are initialised in the order they are declared, and the three
    // paths below are built from it.
    VuskTest::FTempDir Temp;
    fs::path BaseDir;
    // Three levels up from d8 is d5, so "../../../Engine/" lands in d1/d2/d3/d4/d5/Engine.
    fs::path DefaultBinaries = Temp.Path() / "d1/d2/d3/d4/d5/Engine/Binaries";
    fs::path FallbackBinaries = Temp.Path() / "Program Files/Vendor Inc/EN_4.23/Engine/Binaries";
};

TEST_F(EngineDirectoryTest, DefaultWinsWheneverItHoldsBinaries)
{
    enum class EEntry
    {
        Absent,
        Folder,
        File
    };
    struct FCase
    {
        EEntry Default;
        EEntry Fallback;
        const TCHAR* Expected;
    };
    const TCHAR* const Default = Engine::Detail::DefaultEngineDirectory;
    const FCase Cases[] = {
        {EEntry::Folder, EEntry::Folder, Default}, // the fallback is never consulted
        {EEntry::Folder, EEntry::Absent, Default},
        {EEntry::Absent, EEntry::Folder, FallbackEngineDirectory},
        {EEntry::File, EEntry::Folder, FallbackEngineDirectory}, // "Binaries" must be a folder
        {EEntry::Absent, EEntry::File, Default},
        {EEntry::Absent, EEntry::Absent, Default},
    };
    // Clears what the previous case left, since a folder and a file cannot share the name. The
    // parent is made even for Absent, so "Engine" then exists without "Binaries" and must not be
    // enough to win.
    const auto Make = [](const fs::path& Binaries, EEntry Entry) {
        fs::remove_all(Binaries);
        fs::create_directories(Binaries.parent_path());
        if (Entry == EEntry::Folder)
        {
            fs::create_directory(Binaries);
        }
        else if (Entry == EEntry::File)
        {
            VuskTest::WriteFile(Binaries, "not a folder");
        }
    };
    for (const FCase& Case : Cases)
    {
        Make(DefaultBinaries, Case.Default);
        Make(FallbackBinaries, Case.Fallback);
        // The casts are needed because a scoped enum has no stream output; in a failure 0 is
        // Absent, 1 Folder and 2 File.
        EXPECT_EQ(Settle(FallbackEngineDirectory).ToUtf8(), FString(Case.Expected).ToUtf8())
            << "default " << int(Case.Default) << ", fallback " << int(Case.Fallback);
    }
}

TEST_F(EngineDirectoryTest, WithoutAFallbackTheDefaultStands)
{
    // No Engine folder was made in this tree, so the default comes back although it holds nothing.
    EXPECT_EQ(Settle(nullptr).ToUtf8(), "../../../Engine/");
}

TEST(ProjectDirectory, IsFoundIgnoringLetterCase)
{
    const VuskTest::FTempDir Temp;
    // Three levels up from Veshtar/Binaries/Linux is the temporary root, where the project folders
    // stand.
    const fs::path BaseDir = Temp.MakeDir("Veshtar/Binaries/Linux");
    Temp.MakeDir("Other");
    // A lookup that did not check the entry's kind would answer "Gamma" here; the expected "gamma"
    // shows that the file was passed over.
    VuskTest::WriteFile(Temp.Path() / "Gamma", "a file, not a project folder");
    struct FCase
    {
        const char* Name;
        const char* Expected;
    };
    const FCase Cases[] = {
        {"Veshtar", "../../../Veshtar/"}, {"vESHTAR", "../../../Veshtar/"}, // the folder as it is on disk
        {"OTHER", "../../../Other/"},     {"gamma", "../../../gamma/"},     // no such folder: the name as given
        {"Absent", "../../../Absent/"},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(
            Engine::Detail::FindProjectDir(ToEngineText(BaseDir) + TEXT("/"), FString(std::string_view(Case.Name)))
                .ToUtf8(),
            Case.Expected)
            << Case.Name;
    }
}

TEST(FindEntryIgnoringCase, PrefersTheExactSpellingAndTellsFoldersFromFiles)
{
    using Engine::Detail::EEntryKind;
    const VuskTest::FTempDir Temp;
    Temp.MakeDir("Alpha");
    Temp.MakeDir("ALPHA");
    Temp.MakeDir("Gamma.uproject");
    VuskTest::WriteFile(Temp.Path() / "alpha", "a file");
    VuskTest::WriteFile(Temp.Path() / "Beta.uproject", "{}");
    struct FCase
    {
        const char* Name;
        EEntryKind Kind;
        const char* Expected;
    };
    // The order of a directory listing is unspecified, so two folders that both match "aLpHa" need
    // a fixed choice. The expected "ALPHA" is the lower of the two in character order, as 'L'
    // comes before 'l'. An empty result means that nothing of the wanted kind matched.
    const FCase Cases[] = {
        {"Alpha", EEntryKind::Directory, "Alpha"}, {"ALPHA", EEntryKind::Directory, "ALPHA"},
        {"aLpHa", EEntryKind::Directory, "ALPHA"}, // no exact match: the same pick on every run
        {"alpha", EEntryKind::Directory, "ALPHA"}, // the exact spelling is a file
        {"alpha", EEntryKind::File, "alpha"},      {"beta.UPROJECT", EEntryKind::File, "Beta.uproject"},
        {"gamma.uproject", EEntryKind::File, ""}, // a folder is not a file
        {"Delta", EEntryKind::Directory, ""},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(Engine::Detail::FindEntryIgnoringCase(ToEngineText(Temp.Path()) + TEXT("/"),
                                                        FString(std::string_view(Case.Name)), Case.Kind)
                      .ToUtf8(),
                  Case.Expected)
            << Case.Name;
    }
}
} // namespace
