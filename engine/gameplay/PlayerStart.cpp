/*
 * Gives the actor a bare scene component as its root, to hold its location and facing.
 */
#include "gameplay/PlayerStart.h"

#include "world/EnginePackage.h"
#include "world/SceneComponent.h"

APlayerStart::APlayerStart()
{
    RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("SceneComponent"));
}

IMPLEMENT_REFLECTED_CLASS(APlayerStart, EngineClassPackage, {.DescriptorFlags = EngineClassDescriptorFlags})
