#pragma once

// What the projectile's OnHit received, call by call, from whoever called
// it: the module's own native entry, when the call is by name. The test
// program is linked so that the module's calls of OnHit pass through here
// on their way (cmake/Tests.cmake).
#include "vuskProjectile.h"

#include <vector>

struct FOnHitCall
{
    AvuskProjectile* Projectile;
    UPrimitiveComponent* HitComp;
    AActor* OtherActor;
    UPrimitiveComponent* OtherComp;
    FVector NormalImpulse;
    // The hit record OnHit was handed, and what it held then.
    const FHitResult* Hit;
    FHitResult HitValue;
};

// Keeps the calls made while it exists; one recorder at a time.
class FOnHitRecorder
{
public:
    FOnHitRecorder();
    ~FOnHitRecorder();
    FOnHitRecorder(const FOnHitRecorder&) = delete;
    FOnHitRecorder& operator=(const FOnHitRecorder&) = delete;

    const std::vector<FOnHitCall>& GetCalls() const { return Calls; }
    void Record(const FOnHitCall& Call) { Calls.push_back(Call); }

private:
    std::vector<FOnHitCall> Calls;
};
