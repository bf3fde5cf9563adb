/*
 * Turns the project's engine settings into a start map and a default game mode. LoadProjectConfig
 * loads the file and passes it to Read, which keeps the map as plain text but resolves the game
 * mode to a class at once. A faulty game mode costs a warning and leaves the map setting intact.
 */
#include "gameplay/GameMapsSettings.h"

#include "core/Config.h"
#include "gameplay/GameModeBase.h"
#include "object/ContentLookup.h"

namespace
{
const FString Section(TEXT("/Script/EngineSettings.GameMapsSettings"));
const FString DefaultMapKey(TEXT("GameDefaultMap"));
const FString GameModeKey(TEXT("GlobalDefaultGameMode"));
} // namespace

FGameMapsSettings FGameMapsSettings::Read(const FConfigFile& File)
{
    FGameMapsSettings Settings;
    Settings.GameDefaultMap = File.GetString(Section, DefaultMapKey).value_or(FString());
    const std::optional<FString> GameModePath = File.GetString(Section, GameModeKey);
    if (!GameModePath || GameModePath->IsEmpty())
    {
        return Settings;
    }
    // A path that yields no class derived from AGameModeBase gives null, which the test below
    // reports.
    Settings.GlobalDefaultGameMode = StaticLoadClass(AGameModeBase::GetOrRegisterClass(), nullptr, **GameModePath);
    if (!Settings.GlobalDefaultGameMode)
    {
        File.Warn(
            LogGameMode, File.GetLine(Section, GameModeKey),
            FString::Printf(TEXT("%s=%s names no game mode class; a level that names none runs with GameModeBase"),
                            *GameModeKey, **GameModePath));
        File.CloseWarnings(LogGameMode);
    }
    return Settings;
}

FGameMapsSettings FGameMapsSettings::LoadProjectConfig()
{
    FConfigFile File;
    File.Load(GetProjectEngineConfigPath());
    return Read(File);
}
