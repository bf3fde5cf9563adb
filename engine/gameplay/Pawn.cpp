#include "gameplay/Pawn.h"

#include "world/EnginePackage.h"

APawn::APawn() : APawn(FObjectInitializer::Get()) {}

APawn::APawn(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer) {}

IMPLEMENT_REFLECTED_CLASS(APawn, EngineClassPackage,
                          {.ConfigName = TEXT("Game"), .DescriptorFlags = EngineClassDescriptorFlags})
