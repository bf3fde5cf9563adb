#pragma once

#include "core/Math.h"
#include "core/Name.h"
#include "object/ScriptStruct.h"
#include "object/WeakObjectPtr.h"

class AActor;
class UPrimitiveComponent;

// A blocking hit of a sweep or a contact ("HitResult" in "/Script/Engine").
struct FHitResult
{
    // A new record is zero everywhere but Time, which is 1: the whole move,
    // no hit. Written out member by member, not as one block clear: native
    // calls make one on every call of a function that takes a hit.
    FHitResult() {}

    bool bBlockingHit = false;
    bool bStartPenetrating = false;
    // The hit's point along the move, 0 to 1.
    float Time = 1.f;
    float Distance = 0.f;
    // Where the moving shape ended, and the contact point on the other one.
    FVector Location;
    FVector ImpactPoint;
    // The moving shape's normal at the contact, and the other surface's.
    FVector Normal;
    FVector ImpactNormal;
    FVector TraceStart;
    FVector TraceEnd;
    float PenetrationDepth = 0.f;
    FName BoneName;
    FName MyBoneName;
    TWeakObjectPtr<AActor> Actor;
    TWeakObjectPtr<UPrimitiveComponent> Component;
};

template <>
struct TBaseStructure<FHitResult>
{
    static UScriptStruct* Get();
};
