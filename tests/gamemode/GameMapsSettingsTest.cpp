// The project's default map and game mode, as its engine settings give them.
#include "gameplay/GameMapsSettings.h"
#include "core/Config.h"
#include "gameplay/GameModeBase.h"
#include "support/LogCapture.h"
#include "vuskGameMode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
TEST(GameMapsSettings, TheGameModeIsAClassByPathAndAnythingElseIsReportedWithItsLine)
{
    // These three lines come first in each case, so the line a case adds is the file's fourth.
    // That is the 4 in "Engine.ini:4" below, and a line added here would shift it.
    const std::string Header = "; the project's maps\n[/Script/EngineSettings.GameMapsSettings]\n"
                               "GameDefaultMap=/Game/Maps/Demo\n";
    // A missing key and a faulty one both give a null class, but only the faulty one is reported:
    // "none named" expects no warning, the last two cases one each.
    const struct
    {
        const char* Case;
        std::string GameModeLine;
        UClass* Expected;
        std::vector<std::string> Warnings;
    } Cases[] = {
        {"the module's game mode",
         "GlobalDefaultGameMode=/Script/vusk.vuskGameMode\n",
         AvuskGameMode::GetOrRegisterClass(),
         {}},
        {"none named", "", nullptr, {}},
        {"a class that is no game mode",
         "GlobalDefaultGameMode=/Script/Engine.Actor\n",
         nullptr,
         {"Engine.ini:4: GlobalDefaultGameMode=/Script/Engine.Actor names no game mode class; a level that names "
          "none runs with GameModeBase"}},
        {"no such class",
         "GlobalDefaultGameMode=/Game/Modes/Gone.Gone_C\n",
         nullptr,
         {"Engine.ini:4: GlobalDefaultGameMode=/Game/Modes/Gone.Gone_C names no game mode class; a level that "
          "names none runs with GameModeBase"}},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Case);
        FConfigFile File;
        ASSERT_TRUE(File.LoadFromString(FString(TEXT("Engine.ini")), Header + Case.GameModeLine));
        // Made after the load and anew for each case, so it holds only what Read logs for this
        // file. The whole list is compared below, so an extra warning fails as well as a missing
        // one.
        const VuskTest::FLogCapture Log(LogGameMode);
        const FGameMapsSettings Settings = FGameMapsSettings::Read(File);
        EXPECT_EQ(Settings.GameDefaultMap.ToUtf8(), "/Game/Maps/Demo");
        EXPECT_EQ(Settings.GlobalDefaultGameMode, Case.Expected);
        EXPECT_EQ(Log.Texts(), Case.Warnings);
    }
}
} // namespace
