#pragma once

#include "object/SubclassOf.h"
#include "world/Actor.h"

class APawn;
class AHUD;

// The rules of a level: which pawn each player gets and which HUD.
class AGameModeBase : public AActor
{
    DECLARE_REFLECTED_CLASS(AGameModeBase, AActor)
public:
    AGameModeBase();
    explicit AGameModeBase(const FObjectInitializer& ObjectInitializer);

    TSubclassOf<APawn> DefaultPawnClass;
    TSubclassOf<AHUD> HUDClass;
};
