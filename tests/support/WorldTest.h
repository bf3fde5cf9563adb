#pragma once

#include "object/GarbageCollection.h"
#include "object/UObjectGlobals.h"
#include "world/Actor.h"
#include "world/BoxComponent.h"
#include "world/ProjectileMovementComponent.h"
#include "world/SphereComponent.h"
#include "world/World.h"

#include <gtest/gtest.h>

// A rooted world of its own for each test, torn down and collected after it.
class WorldTest : public ::testing::Test
{
protected:
    WorldTest() : World(NewObject<UWorld>()) { World->AddToRoot(); }
    ~WorldTest() override
    {
        World->DestroyWorld();
        World->RemoveFromRoot();
        CollectGarbage();
    }

    // An actor whose root is a box, in the world at Location.
    AActor* SpawnBox(const FVector& Location, const FVector& Extent, const TCHAR* Profile, bool bSimulate = false)
    {
        AActor* const Actor = World->SpawnActor<AActor>(AActor::GetOrRegisterClass(), Location, FRotator::ZeroRotator);
        UBoxComponent* const Box = NewObject<UBoxComponent>(Actor);
        Box->BoxExtent = Extent;
        Box->SetCollisionProfileName(FName(Profile));
        Box->BodyInstance.bSimulatePhysics = bSimulate;
        Actor->SetRootComponent(Box);
        Box->SetWorldLocation(Location);
        Box->RegisterComponent();
        return Actor;
    }

    void Run(int Steps)
    {
        for (int Index = 0; Index < Steps; ++Index)
        {
            World->StepWorld();
        }
    }

    UWorld* World;
};

// A projectile's parts: its root sphere and its movement.
inline USphereComponent* SphereOf(const AActor* Projectile)
{
    return Cast<USphereComponent>(Projectile->RootComponent);
}

inline UProjectileMovementComponent* MovementOf(const AActor* Projectile)
{
    for (UActorComponent* Component : Projectile->GetComponents())
    {
        if (auto* Movement = Cast<UProjectileMovementComponent>(Component))
        {
            return Movement;
        }
    }
    return nullptr;
}
