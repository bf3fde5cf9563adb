#pragma once

// A plain actor whose root is a box: a floor, a wall, a block, or with
// bSimulate a physics cube. Rooms in tests and benchmarks are built of them.
#include "object/UObjectGlobals.h"
#include "world/Actor.h"
#include "world/BoxComponent.h"
#include "world/World.h"

namespace VuskTest
{
inline UBoxComponent* SpawnBoxActor(UWorld& World, const FVector& Centre, const FVector& HalfExtent,
                                    const FRotator& Rotation = FRotator::ZeroRotator, bool bSimulate = false)
{
    AActor* const Actor = World.SpawnActor<AActor>(AActor::GetOrRegisterClass(), Centre, Rotation);
    UBoxComponent* const Box = NewObject<UBoxComponent>(Actor);
    Box->BoxExtent = HalfExtent;
    Box->SetCollisionProfileName(FName(bSimulate ? TEXT("PhysicsActor") : TEXT("BlockAll")));
    Box->BodyInstance.bSimulatePhysics = bSimulate;
    Actor->SetRootComponent(Box);
    Box->SetWorldLocationAndRotation(Centre, Rotation.Quaternion());
    Box->RegisterComponent();
    return Box;
}
} // namespace VuskTest
