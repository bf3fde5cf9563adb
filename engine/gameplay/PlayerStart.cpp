#include "gameplay/PlayerStart.h"

#include "object/ObjectInitializer.h"
#include "world/EnginePackage.h"
#include "world/SceneComponent.h"

APlayerStart::APlayerStart() : APlayerStart(FObjectInitializer::Get()) {}

APlayerStart::APlayerStart(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer)
{
    // Only a place: nothing collides with it.
    RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("SceneComponent"));
}

IMPLEMENT_REFLECTED_CLASS(APlayerStart, EngineClassPackage, {.DescriptorFlags = EngineClassDescriptorFlags})
