#pragma once

#include "object/Object.h"
#include "world/WorldStepPhase.h"

class AActor;
class UWorld;

struct FActorComponentTickFunction
{
    // The world calls TickComponent every step in StepPhase while the
    // component is registered; both are read when it registers.
    bool bCanEverTick = false;
    EWorldStepPhase StepPhase = EWorldStepPhase::GameplayTicks;
};

// A part of an actor, made in it as a default subobject or later.
class UActorComponent : public UObject
{
    DECLARE_REFLECTED_CLASS(UActorComponent, UObject)
public:
    // A component made in an actor registers with it.
    UActorComponent();

    // The actor the component lies in, or null.
    AActor* GetOwner() const { return OwnerPrivate; }
    UWorld* GetWorld() const;

    // Puts the component into its owner's world (a body for a primitive, a
    // place in the world's ticking); a component that is not in one is inert.
    void RegisterComponent();
    void UnregisterComponent();
    bool IsRegistered() const { return bRegistered; }

    // Once, after every component of a newly spawned actor is registered.
    virtual void InitializeComponent() {}
    virtual void TickComponent(float DeltaTime) { (void)DeltaTime; }

    // The world's step fetches what a tick will read while the components
    // ahead of it tick: each listed component gets every stage in turn, a
    // few places ahead of its tick, each stage following only the pointers
    // that the stages before it fetched, so that a tick among thousands
    // seldom waits for memory. A stage changes nothing; a component that
    // reads only itself needs none.
    static constexpr int32 NumTickPrefetchStages = 3;
    virtual void PrefetchForTick(int32 Stage) const { (void)Stage; }

    FActorComponentTickFunction PrimaryComponentTick;

protected:
    virtual void OnRegister() {}
    virtual void OnUnregister() {}

private:
    // The outer, which never changes, as an actor; and the world the
    // component is registered in. Kept, because the movement asks for them
    // every step.
    AActor* OwnerPrivate = nullptr;
    UWorld* RegisteredWorld = nullptr;
    bool bRegistered = false;
};
