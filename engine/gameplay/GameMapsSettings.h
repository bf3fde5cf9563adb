#pragma once

#include "core/String.h"

class FConfigFile;
class UClass;

// The project's first map and the game mode a level runs with when the
// level names none, from its engine settings:
//
//   [/Script/EngineSettings.GameMapsSettings]
//   GameDefaultMap=/Game/Maps/Demo
//   GlobalDefaultGameMode=/Script/vusk.vuskGameMode
//
// The map is a content path; the game mode a class by its path, a native
// class ("/Script/Package.Name") or a content class. A game mode that names
// no game mode class is reported as "file:line: fault" and left empty.
struct FGameMapsSettings
{
    FString GameDefaultMap;
    // Empty when the setting is absent or faulty.
    UClass* GlobalDefaultGameMode = nullptr;

    static FGameMapsSettings Read(const FConfigFile& File);
    // Reads the project's engine settings; a missing file leaves both empty.
    static FGameMapsSettings LoadProjectConfig();
};
