#include "core/ProjectDescriptor.h"
#include "core/Log.h"
#include "core/ModuleManager.h"
#include "core/TestSupport.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using testing::AllOf;
using testing::HasSubstr;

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
        EXPECT_THAT(Error.ToUtf8(), AllOf(HasSubstr("/projects/Veshtar/Veshtar.uproject"), HasSubstr(Case.Fault)))
            << Case.Text;
    }
}

TEST(ProjectDescriptor, AMissingFileIsNamed)
{
    const VuskTest::FTempDir Temp;
    const std::string Path = (Temp.Path() / "Absent.uproject").string();
    FProjectDescriptor Descriptor;
    FString Error;
    EXPECT_FALSE(Descriptor.Load(FString(std::string_view(Path)), Error));
    EXPECT_THAT(Error.ToUtf8(), AllOf(HasSubstr(Path), HasSubstr("cannot open")));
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

struct FRefusingFactory
{
    IModuleInterface* Create() { return nullptr; }
};

TEST(ProjectModules, AMissingModuleAndANullObjectGetTheirMessages)
{
    static FRefusingFactory Refusing;
    FModuleManager::Get().RegisterStaticallyLinkedModule(
        FName("DescriptorTestRefusing"),
        FInitializeStaticallyLinkedModule::CreateRaw(&Refusing, &FRefusingFactory::Create));
    struct FCase
    {
        const char* Module;
        const char* Message;
    };
    const FCase Cases[] = {
        {"NoSuchModule", "The game module 'NoSuchModule' could not be found. Please ensure that this module exists and "
                         "that it is compiled."},
        {"DescriptorTestRefusing",
         "The game module 'DescriptorTestRefusing' could not be successfully initialized after it was loaded."},
    };
    for (const FCase& Case : Cases)
    {
        FProjectDescriptor Descriptor;
        Descriptor.Modules = {FName(Case.Module)};
        const VuskTest::FLogCapture Recorder;
        EXPECT_FALSE(Engine::Detail::LoadProjectModules(Descriptor));
        EXPECT_THAT(Recorder.Texts(), testing::Contains(Case.Message));
    }
}
} // namespace
