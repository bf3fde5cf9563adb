#pragma once

// What this program's content holds, made by hand as a content load would
// make it: the character's content class, deriving from the module's
// character, with arms whose mesh has the "GripPoint" socket, and the
// crosshair texture. A test's child process starts without either, or with
// content from files (ContentFolderVariable).
#include "core/Math.h"
#include "support/TestContent.h"

#include <cstdint>

class UClass;

// The paths the game mode and the HUD name.
inline constexpr const char* CharacterClassPath =
    "/Game/Human/FirstPersonCPP/Blueprints/FirstPersonCharacter_C.FirstPersonCharacter_C_C";
inline constexpr const char* CrosshairPath =
    "/Game/Human/FirstPerson/Textures/FirstPersonCrosshair.FirstPersonCrosshair";

// The arms' "GripPoint" socket, relative to the arms.
inline const FTransform GripPointTransform(FRotator(0.f, 90.f, 0.f), FVector(10.f, 20.f, 30.f));

// The crosshair: CrosshairSize texels square, white at half alpha, so that a
// frame drawn over the last one would show.
inline constexpr int32 CrosshairSize = 4;
inline constexpr std::uint8_t CrosshairAlpha = 128;

// The content class, once it has been served or loaded; null before and in
// a child started without content.
UClass* FindContentCharacterClass();

// A child process whose environment names a content folder (ending in '/')
// starts with the content loader on it in place of the content above.
inline constexpr const char* ContentFolderVariable = "VUSK_TEST_CONTENT_FOLDER";
