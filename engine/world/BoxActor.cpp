/*
 * Builds the actor around one box component made in the constructor, which is also its root.
 */
#include "world/BoxActor.h"

#include "world/BoxComponent.h"
#include "world/EnginePackage.h"

ABoxActor::ABoxActor()
{
    BoxComponent = CreateDefaultSubobject<UBoxComponent>(TEXT("BoxComponent"));
    RootComponent = BoxComponent;
}

IMPLEMENT_REFLECTED_CLASS(ABoxActor, EngineClassPackage, {.DescriptorFlags = EngineClassDescriptorFlags})
