#pragma once

// What projectiles and bodies meet in play, told to the play journal as it
// happens (see core/PlayJournal.h): each blocking hit a component raises,
// each bounce of a projectile movement, each impulse given to a body.
#include "core/Math.h"
#include "core/PlayJournal.h"
#include "object/WeakObjectPtr.h"

class AActor;
class UPrimitiveComponent;
class UWorld;

// A blocking hit of a component, raised before its hit event's bindings run.
struct FComponentHitRecord
{
    TWeakObjectPtr<UWorld> World;
    // The step under way in the world (0 before the first).
    uint64 Step = 0;
    TWeakObjectPtr<UPrimitiveComponent> HitComponent;
    TWeakObjectPtr<AActor> OtherActor;
    TWeakObjectPtr<UPrimitiveComponent> OtherComp;
    FVector ImpactPoint;
    FVector ImpactNormal;
};
using FComponentHitJournal = TPlayJournal<FComponentHitRecord>;

// A projectile movement that bounced off a surface.
struct FBounceRecord
{
    TWeakObjectPtr<UWorld> World;
    uint64 Step = 0;
    TWeakObjectPtr<AActor> Projectile;
    TWeakObjectPtr<AActor> OtherActor;
    FVector Location;
    FVector ImpactNormal;
    // The velocity the bounce leaves it with.
    FVector Velocity;
};
using FBounceJournal = TPlayJournal<FBounceRecord>;

// An impulse given to a component's simulated body.
struct FImpulseRecord
{
    TWeakObjectPtr<UWorld> World;
    uint64 Step = 0;
    TWeakObjectPtr<UPrimitiveComponent> Component;
    FVector Impulse;
    FVector Location;
};
using FImpulseJournal = TPlayJournal<FImpulseRecord>;
