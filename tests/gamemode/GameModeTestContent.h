#pragma once

#include "gameplay/Pawn.h"
#include "support/TestContent.h"

// The character class's path, as the game mode names it.
inline constexpr const char* CharacterClassPath =
    "/Game/Human/FirstPersonCPP/Blueprints/FirstPersonCharacter_C.FirstPersonCharacter_C_C";

// The pawn class that the content holds at that path in this program.
class ATestContentPawn : public APawn
{
    DECLARE_REFLECTED_CLASS(ATestContentPawn, APawn)
public:
    ATestContentPawn();
};
