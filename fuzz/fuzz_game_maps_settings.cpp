// The default map and game mode of engine settings of any shape, the game
// mode looked up and the map loaded and started as a run starts it: a fault
// is reported and the run does not start, never a crash.
#include "FuzzContent.h"
#include "gameplay/GameMapsSettings.h"
#include "gameplay/GameModeBase.h"
#include "launch/GameSession.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzContent::Start();
    LogGameMode.Verbosity = ELogVerbosity::NoLogging;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    // The package file itself is of no interest here: the settings name
    // what loads.
    const FuzzContent::FInputLoad Input(reinterpret_cast<const uint8_t*>(""), 0);
    FConfigFile File;
    File.LoadFromString(TEXT("Engine.ini"), AsText(Data, Size));
    const FGameMapsSettings Settings = FGameMapsSettings::Read(File);
    FGameSession Session(16, 16);
    FString Error;
    if (Session.LoadDefaultMap(Settings, Error))
    {
        Session.Step();
    }
    return 0;
}
