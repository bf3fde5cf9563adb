// Level files of any shape, spawned into a world and stepped once: a fault
// is reported and spawns nothing, never a crash.
#include "FuzzContent.h"
#include "content/LevelData.h"
#include "content/LevelLoader.h"
#include "object/UObjectGlobals.h"
#include "world/World.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzContent::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const FuzzContent::FInputLoad Input(Data, Size);
    const UPackage* const Package = Input.Load();
    if (!Package)
    {
        return 0;
    }
    // The world is a bare one made for this input. The root reference keeps it from being
    // collected while levels load and actors spawn.
    UWorld* const World = NewObject<UWorld>();
    World->AddToRoot();
    for (const UObject* const Object : GetObjectsWithOuter(Package))
    {
        if (const auto* const Level = Cast<ULevelData>(Object))
        {
            FString Error;
            // Counted anew for each level, since all levels of the package spawn into the same
            // world.
            const size_t Before = World->GetActors().size();
            const std::optional<FLevelWorldSettings> Settings =
                FLevelLoader::LoadLevel(Level->GetPathName(), *World, Error);
            // A success must add exactly the level's own actors, and a failure must say why. With
            // 3 actors present and a level of 2, a success has to end at 5.
            if (Settings ? World->GetActors().size() != Before + Level->Actors.size() : Error.IsEmpty())
            {
                __builtin_trap();
            }
        }
    }
    World->StepWorld();
    // The world is torn down while still rooted, and only then given up.
    World->DestroyWorld();
    World->RemoveFromRoot();
    return 0;
}
