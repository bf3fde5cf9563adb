#pragma once

#include "core/Math.h"
#include "world/Actor.h"
#include "world/HitResult.h"

class UPrimitiveComponent;
class UProjectileMovementComponent;
class USphereComponent;

// What the character fires.
class AvuskProjectile : public AActor
{
    DECLARE_REFLECTED_CLASS(AvuskProjectile, AActor)
public:
    AvuskProjectile();

    // Bound to the sphere's blocking hits.
    void OnHit(UPrimitiveComponent* HitComp, AActor* OtherActor, UPrimitiveComponent* OtherComp, FVector NormalImpulse,
               const FHitResult& Hit);

    static UFunction* BuildOnHitFunction();
    static void OnHitThunk(UObject* Context, FFrame& Stack, void* Result);

private:
    USphereComponent* CollisionComp;
    UProjectileMovementComponent* ProjectileMovement;
};

// OnHit's parameter block, laid out as its parameters: what a call by name
// hands over.
struct FOnHitParms
{
    UPrimitiveComponent* HitComp;
    AActor* OtherActor;
    UPrimitiveComponent* OtherComp;
    FVector NormalImpulse;
    FHitResult Hit;
};
