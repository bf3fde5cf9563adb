#pragma once

#include "core/Log.h"
#include "object/SubclassOf.h"
#include "world/Actor.h"

class AController;
class AHUD;
class APawn;
class APlayerController;

DECLARE_LOG_CATEGORY_EXTERN(LogGameMode, Log, All);

// The rules of a level: which pawn each player gets and which HUD. A level
// start runs, on the game mode spawned into the level's world while the
// world holds play back: InitGame; then for the local player Login and
// PostLogin (the HUD, then the pawn at a player start, possessed); then
// StartPlay, which begins play for the world.
class AGameModeBase : public AActor
{
    DECLARE_REFLECTED_CLASS(AGameModeBase, AActor)
public:
    AGameModeBase();
    explicit AGameModeBase(const FObjectInitializer& ObjectInitializer);

    // The level is about to start with this game mode.
    virtual void InitGame(const FString& MapName);
    // The local player's controller, made local; none, and OutErrorMessage
    // saying why, when it could not be spawned.
    virtual APlayerController* Login(FString& OutErrorMessage);
    // The new player gets its HUD, then starts.
    virtual void PostLogin(APlayerController* NewPlayer);
    virtual void InitializeHUDForPlayer(APlayerController* NewPlayer);
    virtual void HandleStartingNewPlayer(APlayerController* NewPlayer);
    // Spawns the player's pawn at a player start (ChoosePlayerStart; the
    // world origin without one) and has the player possess it, its view
    // along the start's rotation. A player that has a pawn keeps it. Without
    // a default pawn class the player gets no pawn, with a warning, and
    // plays on without one.
    virtual void RestartPlayer(AController* NewPlayer);
    virtual UClass* GetDefaultPawnClassForController(AController* InController);
    // The first player start in the world's spawn order (a level's are in
    // the order its file lists them), or none.
    virtual AActor* ChoosePlayerStart(AController* Player);
    // Begins play for the world: every actor spawned so far, in spawn order.
    virtual void StartPlay();

    TSubclassOf<APawn> DefaultPawnClass;
    TSubclassOf<AHUD> HUDClass;
    // What Login spawns for a player.
    TSubclassOf<APlayerController> PlayerControllerClass;

private:
    APawn* SpawnDefaultPawnAt(UClass* PawnClass, const FVector& Location, const FRotator& StartRotation);
};
