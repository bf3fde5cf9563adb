/*
 * Checks how a project descriptor's JSON becomes an ordered list of module names, and how those
 * modules are then loaded. Read works on text already in memory, while Load starts from a path on
 * disk and must first decide whether what stands there may be read at all. Both return false on
 * failure and explain it in the Error argument, with the file's path included. LoadProjectModules
 * works from the finished list, and reports a failure both in the log and in its out argument.
 */
#include "core/ProjectDescriptor.h"
#include "core/Log.h"
#include "core/ModuleManager.h"
#include "core/TestSupport.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{
using testing::AllOf;
using testing::HasSubstr;

// No test creates this file: Read gets its text as an argument, and the path is there to be found
// in errors and warnings.
const FString DescriptorPath(TEXT("/projects/Veshtar/Veshtar.uproject"));

TEST(ProjectDescriptor, ReadsTheModulesInOrder)
{
    FProjectDescriptor Descriptor;
    FString Error;
    ASSERT_TRUE(Descriptor.Read(DescriptorPath,
                                R"({ "FileVersion": 3, "Modules": [ {"Name": "vusk"}, {"Name": "Extra"} ] })", Error))
        << Error.ToUtf8();
    ASSERT_EQ(Descriptor.Modules.size(), 2u);
    EXPECT_EQ(Descriptor.Modules[0], FName("vusk"));
    // Compared as text, so that the spelling from the descriptor is checked too.
    EXPECT_EQ(Descriptor.Modules[1].ToString().ToUtf8(), "Extra");
}

TEST(ProjectDescriptor, ErrorsNameTheFileAndTheFault)
{
    struct FCase
    {
        const char* Text;
        const char* Fault;
    };
    const FCase Cases[] = {
        {"{ \"Modules\": [\n  {\"Name\": \"vusk\"}\n", "line 3"}, // cut short
        {"{ \"Modules\": [ {\"Name\": \"vusk\",} ] }", "line 1"},
        {"", "parse error"},
        {"{ \"FileVersion\": 3 }", "'Modules'"},
        {"{ \"Modules\": { \"Name\": \"vusk\" } }", "'Modules'"},
        {"[ 1, 2 ]", "'Modules'"},
        {"{ \"Modules\": [ {\"Name\": \"vusk\"}, {\"Title\": \"x\"} ] }", "Modules[1]"},
        {"{ \"Modules\": [ {\"Name\": 7} ] }", "Modules[0]"},
        {"{ \"Modules\": [ {\"Name\": \"\"} ] }", "Modules[0]"},
        {"{ \"Modules\": [ \"vusk\" ] }", "Modules[0]"},
        {"{ \"FileVersion\": 2e999999999, \"Modules\": [] }", "number overflow"},
    };
    for (const FCase& Case : Cases)
    {
        FProjectDescriptor Descriptor;
        FString Error;
        EXPECT_FALSE(Descriptor.Read(DescriptorPath, Case.Text, Error)) << Case.Text;
        // The fault is matched only as a fragment, which leaves the rest of the wording free, but
        // the path must appear whatever went wrong.
        EXPECT_THAT(Error.ToUtf8(), AllOf(HasSubstr("/projects/Veshtar/Veshtar.uproject"), HasSubstr(Case.Fault)))
            << Case.Text;
    }
}

// Only a regular file of a descriptor's size is read: anything else in its
// place is named for what it is, without waiting on it or reading it whole.
TEST(ProjectDescriptor, WhatIsNotADescriptorFileIsNamed)
{
    namespace fs = std::filesystem;
    struct FCase
    {
        const char* What;
        // Gets a path at which nothing exists yet and puts the case's entry there. An ASSERT
        // inside ends only the lambda, not the test.
        std::function<void(const fs::path&)> Make;
        const char* Fault;
    };
    // A plain open of a FIFO for reading blocks until a writer comes, and none does here, so such
    // a Load would hang the test. The symbolic links show that the check applies to what a link
    // leads to, not to the link itself.
    const FCase Cases[] = {
        {"missing", [](const fs::path&) {}, "cannot open the project descriptor: No such file or directory"},
        {"a directory", [](const fs::path& Path) { fs::create_directory(Path); },
         "the project descriptor is a directory, not a file"},
        {"a FIFO", [](const fs::path& Path) { ASSERT_EQ(mkfifo(Path.c_str(), 0644), 0); },
         "the project descriptor is a FIFO, not a file"},
        {"a link to an endless device", [](const fs::path& Path) { fs::create_symlink("/dev/zero", Path); },
         "the project descriptor is a device, not a file"},
        {"too large",
         [](const fs::path& Path) {
             VuskTest::WriteFile(Path, R"({ "Modules": [ { "Name": "vusk" } ] })");
             // 300 << 20 is 314572800 bytes, three hundred times the limit.
             fs::resize_file(Path, 300u << 20); // sparse: nothing is written
         },
         "the project descriptor is larger than 1048576 bytes"},
        {"a link that loops", [](const fs::path& Path) { fs::create_symlink(Path.filename(), Path); },
         "cannot open the project descriptor: Too many levels of symbolic links"},
    };
    for (const FCase& Case : Cases)
    {
        // A new folder for each case lets them all use the same file name without meeting the
        // entry made before.
        const VuskTest::FTempDir Temp;
        const fs::path Path = Temp.Path() / "Veshtar.uproject";
        Case.Make(Path);
        FProjectDescriptor Descriptor;
        FString Error;
        EXPECT_FALSE(Descriptor.Load(FString(std::string_view(Path.string())), Error)) << Case.What;
        EXPECT_EQ(Error.ToUtf8(), Path.string() + ": " + Case.Fault) << Case.What;
    }
}

TEST(ProjectDescriptor, ADescriptorAtTheSizeLimitIsRead)
{
    const VuskTest::FTempDir Temp;
    const std::filesystem::path Path = Temp.Path() / "Veshtar.uproject";
    std::string Text = R"({ "Modules": [ { "Name": "vusk" } ] })";
    // JSON allows white space after the value, so padding with spaces reaches exactly MaxFileSize
    // and keeps the text valid. Together with the "larger than" case above, this shows that the
    // limit itself is still accepted.
    Text.resize(FProjectDescriptor::MaxFileSize, ' ');
    VuskTest::WriteFile(Path, Text);
    FProjectDescriptor Descriptor;
    FString Error;
    ASSERT_TRUE(Descriptor.Load(FString(std::string_view(Path.string())), Error)) << Error.ToUtf8();
    EXPECT_EQ(Descriptor.Modules, std::vector<FName>{FName("vusk")});
}

TEST(ProjectDescriptor, LoadsAFileFromDisk)
{
    const VuskTest::FTempDir Temp;
    const std::filesystem::path Path = Temp.Path() / "Veshtar.uproject";
    VuskTest::WriteFile(Path, R"({ "Modules": [ { "Name": "vusk" } ] })");
    FProjectDescriptor Descriptor;
    FString Error;
    ASSERT_TRUE(Descriptor.Load(FString(std::string_view(Path.string())), Error)) << Error.ToUtf8();
    EXPECT_EQ(Descriptor.Modules, std::vector<FName>{FName("vusk")});
}

TEST(ProjectDescriptor, AModuleListedAgainIsLoadedOnceWithAWarning)
{
    // Starts before Read, because the warnings are logged while the descriptor is being read.
    const VuskTest::FLogCapture Recorder;
    FProjectDescriptor Descriptor;
    FString Error;
    ASSERT_TRUE(Descriptor.Read(
        DescriptorPath, R"({ "Modules": [ {"Name": "vusk"}, {"Name": "Extra"}, {"Name": "VUSK"}, {"Name": "vusk"} ] })",
        Error))
        << Error.ToUtf8();
    // "VUSK" counts as a repeat of "vusk", so letter case does not make a new module. The first
    // entry keeps its place and the later ones are dropped, without making Read fail.
    EXPECT_EQ(Descriptor.Modules, (std::vector<FName>{FName("vusk"), FName("Extra")}));
    // The indexes are positions in the descriptor, 2 and 3, not in the shortened list, and each
    // warning quotes the name as its own entry spells it. ElementsAre also rules out further
    // messages.
    EXPECT_THAT(Recorder.Texts(),
                testing::ElementsAre("/projects/Veshtar/Veshtar.uproject: Modules[2]: module 'VUSK' is listed more "
                                     "than once; it is loaded once",
                                     "/projects/Veshtar/Veshtar.uproject: Modules[3]: module 'vusk' is listed more "
                                     "than once; it is loaded once"));
}

// Stands in for a module that is found but yields no object, which must be told apart from a
// module that is not found.
struct FRefusingFactory
{
    IModuleInterface* Create() { return nullptr; }
};

TEST(ProjectModules, AMissingModuleAndANullObjectGetTheirMessages)
{
    // Static because the registration keeps a raw pointer to it and is not undone when the test
    // ends.
    static FRefusingFactory Refusing;
    FModuleManager::Get().RegisterStaticallyLinkedModule(
        FName("DescriptorTestRefusing"),
        FInitializeStaticallyLinkedModule::CreateRaw(&Refusing, &FRefusingFactory::Create));
    // Message is the full line expected in the log, Failure the short reason handed back to the
    // caller.
    struct FCase
    {
        const char* Module;
        const char* Message;
        const char* Failure;
    };
    const FCase Cases[] = {
        {"NoSuchModule",
         "The game module 'NoSuchModule' could not be found. Please ensure that this module exists and that it is "
         "compiled.",
         "module 'NoSuchModule' was not found"},
        {"DescriptorTestRefusing",
         "The game module 'DescriptorTestRefusing' could not be successfully initialized after it was loaded.",
         "module 'DescriptorTestRefusing' did not initialise"},
    };
    for (const FCase& Case : Cases)
    {
        FProjectDescriptor Descriptor;
        // The list is filled by hand, so no descriptor has to be read first.
        Descriptor.Modules = {FName(Case.Module)};
        // A capture for each case, so that a message from the case before cannot satisfy this one.
        const VuskTest::FLogCapture Recorder;
        FString Failure;
        EXPECT_FALSE(Engine::Detail::LoadProjectModules(Descriptor, Failure));
        // Other lines may be logged around the message, so it only has to be among them; the
        // returned reason must match whole.
        EXPECT_THAT(Recorder.Texts(), testing::Contains(Case.Message));
        EXPECT_EQ(Failure.ToUtf8(), Case.Failure);
    }
}
} // namespace
