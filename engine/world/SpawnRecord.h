#pragma once

#include "core/Math.h"
#include "core/PlayJournal.h"
#include "object/WeakObjectPtr.h"

class AActor;
class UClass;
class UWorld;

// One call of a world's SpawnActor, refused or not, as the caller made it.
struct FSpawnRecord
{
    TWeakObjectPtr<UWorld> World;
    // The step under way in the world (the last one between steps, 0 before
    // the first).
    uint64 Step = 0;
    TWeakObjectPtr<UClass> Class;
    // Where the caller asked for it; the actor may have been moved to a free place.
    FVector Location;
    FRotator Rotation;
    TWeakObjectPtr<AActor> Owner;
    TWeakObjectPtr<AActor> Instigator;
    // The new actor; none for a refused spawn.
    TWeakObjectPtr<AActor> Actor;
};
using FSpawnJournal = TPlayJournal<FSpawnRecord>;
