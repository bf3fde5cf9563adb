#pragma once

#include "gameplay/GameModeBase.h"

// The game's rules: its default pawn and its HUD.
class AvuskGameMode : public AGameModeBase
{
    DECLARE_REFLECTED_CLASS(AvuskGameMode, AGameModeBase)
public:
    AvuskGameMode();
};
