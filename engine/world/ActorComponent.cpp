/*
 * Ties a component to the actor it is made in, and enters it into or takes it out of that actor's
 * world, running a hook each way.
 */
#include "world/ActorComponent.h"

#include "world/Actor.h"
#include "world/EnginePackage.h"
#include "world/World.h"

UActorComponent::UActorComponent() : OwnerPrivate(Cast<AActor>(GetOuter()))
{
    if (OwnerPrivate)
    {
        OwnerPrivate->AddOwnedComponent(this);
    }
}

UWorld* UActorComponent::GetWorld() const
{
    if (RegisteredWorld)
    {
        return RegisteredWorld;
    }
    return OwnerPrivate ? OwnerPrivate->GetWorld() : nullptr;
}

void UActorComponent::RegisterComponent()
{
    UWorld* const World = GetWorld();
    if (bRegistered || !World || IsPendingKill())
    {
        return;
    }
    // Both are set before the hook, so OnRegister finds the world and a nested call returns early.
    bRegistered = true;
    RegisteredWorld = World;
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
    // The hook runs while the component still counts as registered and its world is still
    // recorded.
    OnUnregister();
    bRegistered = false;
    RegisteredWorld = nullptr;
}

IMPLEMENT_REFLECTED_CLASS(UActorComponent, EngineClassPackage, {.DescriptorFlags = EngineComponentDescriptorFlags})
