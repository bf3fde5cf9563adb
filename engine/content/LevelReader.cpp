// Levels: the actors placed in them and the world's settings.
#include "content/LevelData.h"
#include "content/PackageReader.h"
#include "gameplay/GameModeBase.h"
#include "object/UObjectGlobals.h"
#include "world/BoxComponent.h"
#include "world/collision/CollisionProfile.h"

#include <algorithm>

using namespace Engine::Detail;

namespace
{
// Absent gives an empty optional, but a member that is there must be of the right kind:
// "SimulatePhysics": null fails in AsBool and does not count as left out.
template <class T>
std::optional<T> ReadOptional(const FJsonField& Settings, const char* Key, T (FJsonField::*Read)() const)
{
    const std::optional<FJsonField> Member = Settings.FindMember(Key);
    return Member ? std::optional<T>(((*Member).*Read)()) : std::nullopt;
}

FName ReadCollisionProfile(const FJsonField& Field)
{
    // Looked up while reading, so a misspelt profile is reported at its line in the file and not
    // when the level spawns.
    const FName Profile(Field.AsString());
    if (Profile.IsNone() || !FCollisionProfiles::Get().Find(Profile))
    {
        Field.Fail(FString(TEXT("\"")) + Field.AsString() + TEXT("\" is not a collision profile of the project"));
    }
    return Profile;
}

// Checked on the class's default object, whose components every actor of
// the class has under the same names.
FLevelComponentSettings ReadComponentSettings(const FJsonField& Settings, const FString& ComponentName,
                                              const AActor& Defaults)
{
    FLevelComponentSettings Result;
    Result.ComponentName = FName(ComponentName);
    // ApplyComponentSettings makes the same search on the spawned actor; a name that is found here
    // is expected to be found there.
    const auto* const Component = Cast<UPrimitiveComponent>(StaticFindObject(nullptr, &Defaults, Result.ComponentName));
    if (!Component)
    {
        Settings.Fail(Defaults.GetClass()->GetName() + TEXT(" has no primitive component ") + ComponentName);
    }
    // Comes after the component check, so a wrong component name is reported before any stray
    // setting under it.
    Settings.AllowOnly({"BoxExtent", "CollisionProfile", "MassInKg", "SimulatePhysics"},
                       TEXT("a component's settings"));
    if (const std::optional<FJsonField> Extent = Settings.FindMember("BoxExtent"))
    {
        // The class's component decides this: an extent on a primitive of another shape is a fault
        // and is not dropped silently.
        if (!Cast<UBoxComponent>(Component))
        {
            Extent->Fail(ComponentName + TEXT(" is not a box"));
        }
        Result.BoxExtent = Extent->AsVector();
        // Zero is allowed on an axis: [25, 0, 25] passes and [25, -1, 25] fails at the BoxExtent
        // field.
        if (Result.BoxExtent->X < 0.f || Result.BoxExtent->Y < 0.f || Result.BoxExtent->Z < 0.f)
        {
            Extent->Fail(FString(TEXT("should not be negative")));
        }
    }
    if (const std::optional<FJsonField> Profile = Settings.FindMember("CollisionProfile"))
    {
        Result.CollisionProfile = ReadCollisionProfile(*Profile);
    }
    if (const std::optional<FJsonField> Mass = Settings.FindMember("MassInKg"))
    {
        Result.MassInKg = Mass->AsFloat();
        // Unlike an extent, a mass of 0 is refused.
        if (*Result.MassInKg <= 0.f)
        {
            Mass->Fail(FString(TEXT("should be more than 0")));
        }
    }
    // An explicit false stays distinct from absent: false turns simulation off on the actor, and
    // absent keeps what its class has.
    Result.bSimulatePhysics = ReadOptional(Settings, "SimulatePhysics", &FJsonField::AsBool);
    return Result;
}

UClass* ReadActorClass(const FPackageReader& Reader, const FJsonField& Field)
{
    UClass* const Class = Reader.ResolveClass(Field, AActor::GetOrRegisterClass());
    if (Class->HasAnyClassFlags(CLASS_Abstract | CLASS_NotPlaceable))
    {
        // A class with both flags is reported as abstract.
        Field.Fail(Class->GetName() + TEXT(" cannot be placed in a level: it is ") +
                   (Class->HasAnyClassFlags(CLASS_Abstract) ? TEXT("abstract") : TEXT("not placeable")));
    }
    return Class;
}

FLevelActor ReadActor(const FPackageReader& Reader, const FJsonField& Field)
{
    Field.AllowOnly({"Class", "Name", "Location", "Rotation", "Components"}, TEXT("a placed actor"));
    FLevelActor Actor;
    // Read first among the fields, because the component settings below are checked against this
    // class's default object.
    Actor.Class = ReadActorClass(Reader, Field.Member("Class"));
    if (const std::optional<FJsonField> Name = Field.FindMember("Name"))
    {
        // Left as None when absent, which asks for a name made from the class.
        Actor.Name = Name->AsObjectName();
    }
    // A missing place or turn is zero, so an actor that gives just its class stands at the world's
    // origin.
    Actor.Location = ReadOptional(Field, "Location", &FJsonField::AsVector).value_or(FVector::ZeroVector);
    Actor.Rotation = ReadOptional(Field, "Rotation", &FJsonField::AsRotator).value_or(FRotator::ZeroRotator);
    if (const std::optional<FJsonField> Components = Field.FindMember("Components"))
    {
        // The cast relies on ReadActorClass having asked for a class based on AActor.
        const AActor& Defaults = *static_cast<AActor*>(Actor.Class->GetDefaultObject());
        for (const auto& [Name, Settings] : Components->Members())
        {
            Actor.Components.push_back(ReadComponentSettings(Settings, Name, Defaults));
        }
    }
    return Actor;
}

std::vector<FLevelActor> ReadActors(const FPackageReader& Reader, const FJsonField& Field)
{
    std::vector<FLevelActor> Actors;
    for (const FJsonField& Element : Field.Elements())
    {
        FLevelActor Actor = ReadActor(Reader, Element);
        // Each name is compared with those of the actors before it. Actors without a name are
        // skipped, so there may be many of them.
        const bool bNameTaken =
            !Actor.Name.IsNone() &&
            std::any_of(Actors.begin(), Actors.end(), [&](const auto& Other) { return Other.Name == Actor.Name; });
        if (bNameTaken)
        {
            // Reported on the later of the two. The member must exist here, as a name other than
            // None can have come from nowhere else.
            Element.Member("Name").Fail(FString(TEXT("another actor of the level is named ")) + Actor.Name.ToString());
        }
        Actors.push_back(std::move(Actor));
    }
    return Actors;
}

UClass* ReadDefaultGameMode(const FPackageReader& Reader, const FJsonField& WorldSettings)
{
    WorldSettings.AllowOnly({"DefaultGameMode"}, TEXT("the world settings"));
    const std::optional<FJsonField> GameMode = WorldSettings.FindMember("DefaultGameMode");
    // Null is tested before the class is resolved, so that it means no game mode and not a bad
    // class path.
    if (!GameMode || GameMode->IsNull())
    {
        return nullptr;
    }
    return Reader.ResolveClass(*GameMode, AGameModeBase::GetOrRegisterClass());
}
} // namespace

UObject* Engine::Detail::ReadLevel(const FPackageReader& Reader, const FJsonField& Entry, FName Name)
{
    // Name and Kind are allowed although they are not read here; the name arrives as a parameter.
    Entry.AllowOnly({"Name", "Kind", "WorldSettings", "Actors"}, TEXT("a Level"));
    const std::optional<FJsonField> WorldSettings = Entry.FindMember("WorldSettings");
    UClass* const GameMode = WorldSettings ? ReadDefaultGameMode(Reader, *WorldSettings) : nullptr;
    const std::optional<FJsonField> ActorList = Entry.FindMember("Actors");
    // A level without an Actors list is valid and empty.
    std::vector<FLevelActor> Actors = ActorList ? ReadActors(Reader, *ActorList) : std::vector<FLevelActor>();
    // Made after all the fields are read: a fault in them throws before this line, so no
    // half-filled level is left in the staging object.
    ULevelData* const Level = NewObject<ULevelData>(Reader.GetStaging(), Name, RF_Public);
    Level->Actors = std::move(Actors);
    // Null when the level names no game mode.
    Level->DefaultGameMode = GameMode;
    return Level;
}
