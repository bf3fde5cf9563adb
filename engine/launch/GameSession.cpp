/*
 * Runs one play of a map from load to teardown. LoadDefaultMap and LoadMap end in LoadLevel, which
 * ends the old world, makes a rooted new one, has the source fill it and lets StartLevel bring up
 * the game mode and the player. Step then advances the world and draws the HUD on the canvas. A
 * failed load goes back through EndWorld, so no half-started world stays behind; Shutdown also
 * releases the canvas.
 */
#include "launch/GameSession.h"

#include "content/LevelLoader.h"
#include "core/Config.h"
#include "gameplay/Canvas.h"
#include "gameplay/GameMapsSettings.h"
#include "gameplay/GameModeBase.h"
#include "gameplay/HUD.h"
#include "gameplay/PlayerController.h"
#include "object/GarbageCollection.h"
#include "object/UObjectGlobals.h"
#include "world/World.h"

namespace
{
// The session's override, else the level's own, else the project's, else
// the engine's.
UClass* ChooseGameModeClass(UClass* Override, UClass* LevelGameMode, const FGameMapsSettings& Settings)
{
    UClass* const Base = AGameModeBase::GetOrRegisterClass();
    for (UClass* const Candidate : {Override, LevelGameMode, Settings.GlobalDefaultGameMode})
    {
        // A candidate that is null or not a game mode is passed over, so a wrong class in the
        // level falls through to the project's.
        if (Candidate && Candidate->IsChildOf(Base))
        {
            return Candidate;
        }
    }
    return Base;
}
} // namespace

FGameSession::FGameSession(int32 CanvasSizeX, int32 CanvasSizeY) : Canvas(NewObject<UCanvas>())
{
    // The HUD's pointer to the canvas is a plain one the collector does not see.
    Canvas->AddToRoot();
    Canvas->Init(CanvasSizeX, CanvasSizeY);
}

FGameSession::~FGameSession()
{
    Shutdown();
}

bool FGameSession::LoadDefaultMap(const FGameMapsSettings& Settings, FString& OutError)
{
    if (Settings.GameDefaultMap.IsEmpty())
    {
        OutError =
            FString::Printf(TEXT("%s names no GameDefaultMap: there is no map to play"), *GetProjectEngineConfigPath());
        return false;
    }
    return LoadMap(Settings.GameDefaultMap, Settings, OutError);
}

bool FGameSession::LoadMap(const FString& MapPath, const FGameMapsSettings& Settings, FString& OutError)
{
    // MapPath is captured by reference, which holds because LoadLevel calls the source before it
    // returns and does not keep it.
    const FLevelSource FromContent = [&MapPath](UWorld& NewWorld, UClass*& OutDefaultGameMode, FString& OutFault) {
        const std::optional<FLevelWorldSettings> WorldSettings = FLevelLoader::LoadLevel(MapPath, NewWorld, OutFault);
        OutDefaultGameMode = WorldSettings ? WorldSettings->DefaultGameMode : nullptr;
        return WorldSettings.has_value();
    };
    return LoadLevel(MapPath, FromContent, Settings, OutError);
}

bool FGameSession::LoadLevel(const FString& MapName, const FLevelSource& Source, const FGameMapsSettings& Settings,
                             FString& OutError)
{
    // The old world goes first, so a failed load leaves the session with none.
    EndWorld();
    World = NewObject<UWorld>();
    World->AddToRoot();
    // Held before the source spawns anything, so that actors do not begin play in a half-filled
    // level.
    World->HoldBeginPlay();
    UClass* LevelGameMode = nullptr;
    FString Fault;
    if (!Source(*World, LevelGameMode, OutError))
    {
        EndWorld();
        return false;
    }
    // StartLevel words only the fault, so the map is named here; the source's error is passed on
    // as it came.
    if (!StartLevel(MapName, LevelGameMode, Settings, Fault))
    {
        OutError = FString::Printf(TEXT("Map %s: %s"), *MapName, *Fault);
        EndWorld();
        return false;
    }
    return true;
}

bool FGameSession::StartLevel(const FString& MapName, UClass* LevelGameMode, const FGameMapsSettings& Settings,
                              FString& OutError)
{
    UClass* const GameModeClass = ChooseGameModeClass(GameModeOverride, LevelGameMode, Settings);
    AGameModeBase* const NewGameMode =
        World->SpawnActor<AGameModeBase>(GameModeClass, FVector::ZeroVector, FRotator::ZeroRotator);
    if (!NewGameMode)
    {
        OutError = FString::Printf(TEXT("the game mode %s could not be spawned"), *GameModeClass->GetName());
        return false;
    }
    GameMode = NewGameMode;
    NewGameMode->InitGame(MapName);
    APlayerController* const Player = NewGameMode->Login(OutError);
    if (!Player)
    {
        return false;
    }
    // Set before PostLogin and StartPlay, so code they run can already get the player from the
    // session.
    LocalPlayerController = Player;
    NewGameMode->PostLogin(Player);
    NewGameMode->StartPlay();
    return true;
}

void FGameSession::Step()
{
    if (!World)
    {
        return;
    }
    World->StepWorld();
    DrawHUD();
}

void FGameSession::DrawHUD()
{
    // Cleared before the checks, so a step without a HUD leaves an empty canvas, not the last
    // picture.
    Canvas->BeginFrame();
    const APlayerController* const Player = LocalPlayerController.Get();
    AHUD* const HUD = Player ? Player->MyHUD : nullptr;
    if (!HUD || HUD->IsActorBeingDestroyed())
    {
        return;
    }
    // The HUD has the canvas only while it draws.
    HUD->Canvas = Canvas;
    HUD->PostRender();
    HUD->Canvas = nullptr;
}

void FGameSession::EndWorld()
{
    if (World)
    {
        World->DestroyWorld();
        World->RemoveFromRoot();
        World = nullptr;
    }
    GameMode = nullptr;
    LocalPlayerController = nullptr;
}

void FGameSession::Shutdown()
{
    // An earlier Shutdown leaves both null, so the destructor's call does no second collection.
    if (!World && !Canvas)
    {
        return;
    }
    EndWorld();
    if (Canvas)
    {
        Canvas->RemoveFromRoot();
        Canvas = nullptr;
    }
    // Runs once both are out of the root set, which would otherwise keep them alive.
    CollectGarbage();
}
