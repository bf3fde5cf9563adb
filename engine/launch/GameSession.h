#pragma once

#include "core/CoreTypes.h"
#include "core/String.h"
#include "gameplay/GameModeBase.h"
#include "gameplay/PlayerController.h"
#include "object/WeakObjectPtr.h"

#include <functional>

class UCanvas;
class UClass;
class UWorld;
struct FGameMapsSettings;

// One play of a map: the world the map is loaded into, its game mode and
// the local player, and the canvas that player's HUD draws on. The session
// holds its world and its canvas in the root set until Shutdown.
class FGameSession
{
public:
    static constexpr int32 DefaultCanvasSizeX = 1280;
    static constexpr int32 DefaultCanvasSizeY = 720;

    // Fills a new world with a level's actors, without their begin play;
    // OutDefaultGameMode gets the game mode the level names, or none. False,
    // with OutError naming the map and the fault, when the level cannot be
    // made.
    using FLevelSource = std::function<bool(UWorld& World, UClass*& OutDefaultGameMode, FString& OutError)>;

    // Needs the object system started: the canvas is made here.
    explicit FGameSession(int32 CanvasSizeX = DefaultCanvasSizeX, int32 CanvasSizeY = DefaultCanvasSizeY);
    ~FGameSession();
    FGameSession(const FGameSession&) = delete;
    FGameSession& operator=(const FGameSession&) = delete;

    // The project's first map (Settings.GameDefaultMap), as LoadMap loads it.
    bool LoadDefaultMap(const FGameMapsSettings& Settings, FString& OutError);
    // A level of the project's content, by its content path, put into a new
    // world by the level loader and started as LoadLevel starts it.
    bool LoadMap(const FString& MapPath, const FGameMapsSettings& Settings, FString& OutError);

    // Makes a new world (the session's, in place of any before), has Source
    // fill it and starts the level: the game mode the level names, else the
    // project's GlobalDefaultGameMode, else the engine's base game mode;
    // then InitGame, the local player's Login and PostLogin, StartPlay.
    // False, with OutError naming the map and the fault, and no world left,
    // when the level or its start fails (the source's error as it gave it).
    bool LoadLevel(const FString& MapName, const FLevelSource& Source, const FGameMapsSettings& Settings,
                   FString& OutError);

    // The game mode every level of the session starts with, in place of
    // the level's and the project's; none gives the choice back to them.
    void SetGameModeOverride(UClass* GameModeClass) { GameModeOverride = GameModeClass; }

    // One world step, then the HUD pass: the canvas is cleared and the
    // local player's HUD draws on it. Nothing without a world.
    void Step();

    // Destroys the world and its actors, lets go of the canvas and collects.
    // The destructor does it for a session that was not shut down.
    void Shutdown();

    UWorld* GetWorld() const { return World; }
    AGameModeBase* GetGameMode() const { return GameMode.Get(); }
    APlayerController* GetLocalPlayerController() const { return LocalPlayerController.Get(); }
    // Holds the last step's HUD pass; none after Shutdown.
    UCanvas* GetCanvas() const { return Canvas; }

private:
    bool StartLevel(const FString& MapName, UClass* LevelGameMode, const FGameMapsSettings& Settings,
                    FString& OutError);
    void DrawHUD();
    void EndWorld();

    UWorld* World = nullptr;
    UCanvas* Canvas = nullptr;
    // A class, which lives as long as the process.
    UClass* GameModeOverride = nullptr;
    TWeakObjectPtr<AGameModeBase> GameMode;
    TWeakObjectPtr<APlayerController> LocalPlayerController;
};
