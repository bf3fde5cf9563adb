#pragma once

// A level as its package file describes it: the actors placed in it and the
// world's settings. FLevelLoader spawns it into a world. Its entry:
//
//     {"Name": "DemoMap", "Kind": "Level",
//      "WorldSettings": {"DefaultGameMode": "/Script/vusk.vuskGameMode"},
//      "Actors": [
//        {"Class": "/Script/Engine.PlayerStart", "Location": [0, 0, 100], "Rotation": [0, 0, 0]},
//        {"Class": "/Script/Engine.BoxActor", "Name": "Crate", "Location": [400, 0, 50],
//         "Components": {"BoxComponent": {"BoxExtent": [25, 25, 25], "CollisionProfile": "PhysicsActor",
//                                         "MassInKg": 20, "SimulatePhysics": true}}}
//      ]}
//
// WorldSettings and all of an actor's fields but Class are optional. Class
// is an actor class that is not abstract (a content class too); Name, an
// object name that no other actor of the level has; Location [X, Y, Z] and
// Rotation [Pitch, Yaw, Roll] place it. Components sets a primitive
// component of the class by its subobject name: BoxExtent (a box only, not
// negative), CollisionProfile (a profile of the project's), MassInKg
// (positive) and SimulatePhysics. DefaultGameMode is a game mode class, or
// null or absent for none (the project's then stands).

#include "core/Math.h"
#include "gameplay/GameModeBase.h"
#include "object/Object.h"
#include "object/SubclassOf.h"

#include <optional>
#include <vector>

// What a level sets on one of its actor's components.
struct FLevelComponentSettings
{
    FName ComponentName;
    std::optional<FVector> BoxExtent;
    std::optional<FName> CollisionProfile;
    std::optional<float> MassInKg;
    std::optional<bool> bSimulatePhysics;
};

struct FLevelActor
{
    UClass* Class = nullptr;
    // None: a name made from the class.
    FName Name;
    FVector Location;
    FRotator Rotation;
    std::vector<FLevelComponentSettings> Components;
};

class ULevelData : public UObject
{
    DECLARE_REFLECTED_CLASS(ULevelData, UObject)
public:
    ULevelData();

    // In the file's order, which is the order of their spawns.
    std::vector<FLevelActor> Actors;
    TSubclassOf<AGameModeBase> DefaultGameMode;

    static void AddReferencedObjects(UObject* This, FReferenceCollector& Collector);
};
