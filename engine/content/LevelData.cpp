/*
 * Registers the level class and reports the classes it refers to, its actors' and its game mode,
 * to the garbage collector.
 */
#include "content/LevelData.h"

#include "object/GarbageCollection.h"
#include "world/EnginePackage.h"

ULevelData::ULevelData() = default;

void ULevelData::AddReferencedObjects(UObject* This, FReferenceCollector& Collector)
{
    ULevelData* const Level = static_cast<ULevelData*>(This);
    for (FLevelActor& Actor : Level->Actors)
    {
        Collector.AddReferencedObject(Actor.Class, This);
    }
    // The collector takes a plain pointer by reference, so a local stands in and its result is
    // written back.
    UClass* GameMode = Level->DefaultGameMode.Get();
    Collector.AddReferencedObject(GameMode, This);
    Level->DefaultGameMode = GameMode;
}

IMPLEMENT_REFLECTED_CLASS(ULevelData, EngineClassPackage, {.DescriptorFlags = EngineAssetDescriptorFlags})
