/*
 * Loads a level object from the content and spawns its actors into a world in order, giving each
 * its component settings straight after its spawn. It is all or nothing: when one actor does not
 * spawn, those before it are destroyed and the caller gets an error text in place of the settings.
 */
#include "content/LevelLoader.h"

#include "content/LevelData.h"
#include "object/ContentLookup.h"
#include "object/UObjectGlobals.h"
#include "world/Actor.h"
#include "world/BoxComponent.h"
#include "world/World.h"

#include <vector>

namespace
{
// "/Game/Maps/Demo" names its level "/Game/Maps/Demo.Demo".
FString LevelObjectPath(const FString& MapPath)
{
    // A dot means that the object is already named.
    if (MapPath.Contains(FString(TEXT("."))))
    {
        return MapPath;
    }
    // Without a slash the whole path serves as the name: "Demo" becomes "Demo.Demo".
    const size_t Slash = MapPath.View().rfind(u'/');
    return MapPath + TEXT(".") + FString(MapPath.View().substr(Slash == std::u16string_view::npos ? 0 : Slash + 1));
}

// The body is made from the component's settings when it registers, so a
// registered component lets go of its body and takes a new one. Primitive
// components do not tick, so registering again adds no second tick.
void ApplyComponentSettings(AActor& Actor, const FLevelComponentSettings& Settings)
{
    // Searched within the actor itself, so another actor's component of the same name is not
    // picked up.
    auto* const Component = Cast<UPrimitiveComponent>(StaticFindObject(nullptr, &Actor, Settings.ComponentName));
    if (!Component)
    {
        return;
    }
    // Kept because the next call clears it: a component that was not registered stays that way.
    const bool bWasRegistered = Component->IsRegistered();
    Component->UnregisterComponent();
    if (auto* const Box = Cast<UBoxComponent>(Component); Box && Settings.BoxExtent)
    {
        Box->BoxExtent = *Settings.BoxExtent;
    }
    if (Settings.CollisionProfile)
    {
        Component->SetCollisionProfileName(*Settings.CollisionProfile);
    }
    if (Settings.MassInKg)
    {
        // The mass given is an override, so the flag has to go with the number.
        Component->BodyInstance.bOverrideMass = true;
        Component->BodyInstance.MassInKgOverride = *Settings.MassInKg;
    }
    if (Settings.bSimulatePhysics)
    {
        Component->BodyInstance.bSimulatePhysics = *Settings.bSimulatePhysics;
    }
    if (bWasRegistered)
    {
        Component->RegisterComponent();
    }
}

AActor* SpawnPlaced(UWorld& World, const FLevelActor& Placed)
{
    FActorSpawnParameters Parameters;
    Parameters.Name = Placed.Name;
    // A placed actor should appear where the level puts it even when it overlaps something there.
    Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
    AActor* const Actor = World.SpawnActor(Placed.Class, &Placed.Location, &Placed.Rotation, Parameters);
    if (Actor)
    {
        // The settings go on after the spawn, since the components belong to the spawned actor.
        for (const FLevelComponentSettings& Settings : Placed.Components)
        {
            ApplyComponentSettings(*Actor, Settings);
        }
    }
    return Actor;
}
} // namespace

std::optional<FLevelWorldSettings> FLevelLoader::LoadLevel(const FString& MapPath, UWorld& World, FString& OutError)
{
    const FString LevelPath = LevelObjectPath(MapPath);
    const ULevelData* const Level = LoadObject<ULevelData>(nullptr, *LevelPath);
    if (!Level)
    {
        OutError = FString(TEXT("Map ")) + MapPath + TEXT(": there is no level ") + LevelPath +
                   TEXT(" in the content (a fault in its file is in the log)");
        return std::nullopt;
    }
    // Kept so that a later failure can undo the spawns already made.
    std::vector<AActor*> Spawned;
    for (const FLevelActor& Placed : Level->Actors)
    {
        AActor* const Actor = SpawnPlaced(World, Placed);
        if (!Actor)
        {
            for (AActor* const Other : Spawned)
            {
                Other->Destroy();
            }
            // An actor placed without a name is told by its class alone.
            OutError = FString(TEXT("Map ")) + MapPath + TEXT(": its ") + Placed.Class->GetName() + TEXT(" ") +
                       (Placed.Name.IsNone() ? FString() : Placed.Name.ToString() + TEXT(" ")) +
                       TEXT("did not spawn (the log says why)");
            return std::nullopt;
        }
        Spawned.push_back(Actor);
    }
    // A null class is a valid result here, so callers test the optional for failure and the class
    // for a choice of game mode.
    return FLevelWorldSettings{Level->DefaultGameMode.Get()};
}
