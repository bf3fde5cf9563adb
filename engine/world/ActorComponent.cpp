#include "world/ActorComponent.h"

#include "world/Actor.h"
#include "world/EnginePackage.h"
#include "world/World.h"

UActorComponent::UActorComponent()
{
    if (AActor* const Owner = GetOwner())
    {
        Owner->AddOwnedComponent(this);
    }
}

AActor* UActorComponent::GetOwner() const
{
    return Cast<AActor>(GetOuter());
}

UWorld* UActorComponent::GetWorld() const
{
    const AActor* const Owner = GetOwner();
    return Owner ? Owner->GetWorld() : nullptr;
}

void UActorComponent::RegisterComponent()
{
    UWorld* const World = GetWorld();
    if (bRegistered || !World || IsPendingKill())
    {
        return;
    }
    bRegistered = true;
    OnRegister();
    if (PrimaryComponentTick.bCanEverTick)
    {
        World->AddTickingComponent(this);
    }
}

void UActorComponent::UnregisterComponent()
{
    if (!bRegistered)
    {
        return;
    }
    OnUnregister();
    bRegistered = false;
}

IMPLEMENT_REFLECTED_CLASS(UActorComponent, EngineClassPackage, {.DescriptorFlags = EngineComponentDescriptorFlags})
