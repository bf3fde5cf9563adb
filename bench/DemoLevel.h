#pragma once

// The demo level as the game plays it, from the project's own files (the
// source tree's project/), for the game's benchmark and its soak: the
// engine started with the project's configuration and content, the
// project's default map loaded into a game session, and the local player's
// devices.
#include "BenchProject.h"
#include "content/ContentLoader.h"
#include "core/Log.h"
#include "gameplay/GameMapsSettings.h"
#include "gameplay/GameModeBase.h"
#include "gameplay/InputCoreTypes.h"
#include "gameplay/InputDevice.h"
#include "gameplay/PlayerController.h"
#include "launch/GameSession.h"
#include "object/ContentLookup.h"
#include "object/Registration.h"
#include "world/World.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace VuskBench
{
// Once per program, before any class default object is made.
inline void StartGameWithProjectContent()
{
    // A line per shot is the log's, not the terminal's.
    FLog::SetTerminalVerbosity(ELogVerbosity::Display);
    LoadProjectCollisionProfiles();
    LoadProjectInputSettings();
    // Never destroyed: the engine asks it for content to the end.
    static FContentLoader* const Loader = new FContentLoader(FString(std::string_view(VUSK_PROJECT_CONTENT_DIR)));
    SetContentProvider(Loader);
    ProcessNewlyLoadedUObjects();
}

// The player walks back and forth across the room, turning a little, and
// fires every FireEverySteps steps: the demo's load, with no end.
class FDemoLevel
{
public:
    explicit FDemoLevel(int32 InFireEverySteps) : FireEverySteps(InFireEverySteps)
    {
        FString Error;
        const FGameMapsSettings Settings =
            FGameMapsSettings::Read(LoadProjectConfig(VUSK_PROJECT_ENGINE_CONFIG, "default map"));
        if (!Session.LoadDefaultMap(Settings, Error))
        {
            std::fprintf(stderr, "%s\n", Error.ToUtf8().c_str());
            std::exit(1);
        }
        Device.emplace(Session.GetLocalPlayerController());
        Device->SetCursorLocation({640.f, 360.f});
    }

    // One step of play: the input of the step, the world's step, the HUD.
    void Step()
    {
        const uint64 Step = Session.GetWorld()->GetStepCount();
        const uint64 InLeg = Step % StepsPerLeg;
        if (InLeg == 0)
        {
            const bool bForward = (Step / StepsPerLeg) % 2 == 0;
            Device->KeyUp(bForward ? EKeys::S : EKeys::W);
            Device->KeyDown(bForward ? EKeys::W : EKeys::S);
            Device->SetAxis(EKeys::MouseX, bForward ? 0.2f : -0.2f);
        }
        if (Step % FireEverySteps == 0)
        {
            Device->KeyDown(EKeys::LeftMouseButton);
        }
        else if (Step % FireEverySteps == 1)
        {
            Device->KeyUp(EKeys::LeftMouseButton);
        }
        Session.Step();
    }

    UWorld& GetWorld() const { return *Session.GetWorld(); }

private:
    // Two seconds each way keeps the player inside the room.
    static constexpr uint64 StepsPerLeg = 120;

    FGameSession Session;
    std::optional<FInputDevice> Device;
    int32 FireEverySteps;
};
} // namespace VuskBench
