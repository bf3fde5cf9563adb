#pragma once

// Puts a level of the project's content into a world.

#include "core/String.h"

#include <optional>

class UClass;
class UWorld;

// What a level tells the game about its world.
struct FLevelWorldSettings
{
    // The level's own game mode class (an AGameModeBase or derived), or null
    // when the level names none and the project's stands.
    UClass* DefaultGameMode = nullptr;
};

class FLevelLoader
{
public:
    // Loads the level at MapPath through the engine's load entry points (the
    // package once, from its file; see ContentLoader.h and LevelData.h) and
    // spawns its actors into World in the file's order, with their
    // components' settings. Begin play is the world's to run, as for any
    // spawn: a world that has not begun play yet holds it back. MapPath is a
    // package ("/Game/Maps/Demo", whose level is the object of the same
    // name) or an object path ("/Game/Maps/Demo.Demo"). None, with OutError
    // saying what failed and nothing left spawned, when the level is missing
    // or an actor does not spawn; a fault in the level's file is in the log.
    static std::optional<FLevelWorldSettings> LoadLevel(const FString& MapPath, UWorld& World, FString& OutError);
};
