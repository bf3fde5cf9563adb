/*
 * Spawns actors into a world. A request is first checked and given a place, and only then is the
 * actor made, listed, its components registered and initialised, and its play begun. The public
 * SpawnActor fills in a missing location or rotation and journals the outcome, while
 * SpawnActorUnrecorded does the work and returns none for a refusal. FindSpawnLocation tests the
 * class defaults' root shape against the physics scene and may move the location it is handed.
 */
#include "object/Class.h"
#include "object/UObjectGlobals.h"
#include "world/Actor.h"
#include "world/PrimitiveComponent.h"
#include "world/SpawnRecord.h"
#include "world/World.h"
#include "world/collision/CollisionProfile.h"
#include "world/physics/PhysicsScene.h"

namespace
{
// How far a spawn may be moved to a free place: about the actor's own size.
float NearbyDistance(const FCollisionShape& Shape)
{
    // A bounding radius of 50 gives 100, the distance handed to FindFreeLocation.
    return 2.f * Shape.GetBoundingRadius();
}

// The request wins over the class's own setting. With both Undefined the result is AlwaysSpawn, so
// the method handed on to FindSpawnLocation is never Undefined.
ESpawnActorCollisionHandlingMethod ResolveMethod(ESpawnActorCollisionHandlingMethod Requested, const AActor& Defaults)
{
    if (Requested != ESpawnActorCollisionHandlingMethod::Undefined)
    {
        return Requested;
    }
    return Defaults.SpawnCollisionHandlingMethod != ESpawnActorCollisionHandlingMethod::Undefined
               ? Defaults.SpawnCollisionHandlingMethod
               : ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
}
} // namespace

// Decided on the class defaults' root shape before anything is made, so a
// refused spawn leaves nothing behind.
bool UWorld::FindSpawnLocation(const AActor& Defaults, ESpawnActorCollisionHandlingMethod Method,
                               const FRotator& Rotation, FVector& InOutLocation)
{
    if (Method == ESpawnActorCollisionHandlingMethod::AlwaysSpawn)
    {
        return true;
    }
    const auto* const Root = Cast<UPrimitiveComponent>(Defaults.RootComponent);
    FCollisionShape Shape;
    // Without a primitive root that takes part in queries and has a shape there is nothing to
    // test, so the place is accepted as given, even under DontSpawnIfColliding.
    if (!Root || !CollisionEnabledHasQuery(Root->BodyInstance.CollisionEnabled) || !Root->GetCollisionShape(Shape))
    {
        return true;
    }
    // Only the scale comes from the defaults' root; the facing and the place are those of the
    // request.
    Shape = Shape.Scaled(Root->RelativeScale3D);
    Engine::Detail::FCollisionQuery Query;
    Query.ObjectType = Root->BodyInstance.ObjectType;
    Query.Responses = Root->BodyInstance.CollisionResponses;
    const FQuat Facing = Rotation.Quaternion();
    Engine::Detail::FPhysicsScene& Scene = GetPhysicsScene();
    if (!Scene.OverlapBlocking(Shape, FTransform(Facing, InOutLocation), Query))
    {
        return true;
    }
    if (Method == ESpawnActorCollisionHandlingMethod::DontSpawnIfColliding)
    {
        return false;
    }
    if (const std::optional<FVector> Free =
            Scene.FindFreeLocation(Shape, Facing, InOutLocation, Query, NearbyDistance(Shape)))
    {
        InOutLocation = *Free;
        return true;
    }
    // No free place was found, and InOutLocation is still the blocked one.
    return Method == ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButAlwaysSpawn;
}

AActor* UWorld::SpawnActor(UClass* Class, const FVector* Location, const FRotator* Rotation,
                           const FActorSpawnParameters& SpawnParameters)
{
    const FVector SpawnLocation = Location ? *Location : FVector::ZeroVector;
    const FRotator SpawnRotation = Rotation ? *Rotation : FRotator::ZeroRotator;
    AActor* const Actor = SpawnActorUnrecorded(Class, SpawnLocation, SpawnRotation, SpawnParameters);
    // The journal gets the place asked for, not the one a collision moved the actor to. It is
    // written after begin play, so spawns made from the actor's begin play are recorded before its
    // own.
    FSpawnJournal::Record({this, StepCount, Class, SpawnLocation, SpawnRotation, SpawnParameters.Owner,
                           SpawnParameters.Instigator, Actor});
    return Actor;
}

AActor* UWorld::SpawnActorUnrecorded(UClass* Class, const FVector& Location, const FRotator& Rotation,
                                     const FActorSpawnParameters& SpawnParameters)
{
    if (!Class || !Class->IsChildOf(AActor::GetOrRegisterClass()))
    {
        UE_LOG(LogCollision, Warning, TEXT("SpawnActor failed: %s is not an actor class"),
               Class ? *Class->GetName() : TEXT("no class"));
        return nullptr;
    }
    if (Class->HasAnyClassFlags(CLASS_Abstract))
    {
        UE_LOG(LogCollision, Warning, TEXT("SpawnActor failed: class %s is abstract"), *Class->GetName());
        return nullptr;
    }
    if (SpawnParameters.Template)
    {
        // Nothing here copies an actor's values into another; spawning from
        // the class defaults instead would hand back something else.
        UE_LOG(LogCollision, Warning, TEXT("SpawnActor failed: spawning %s from a template is not supported"),
               *Class->GetName());
        return nullptr;
    }
    if (!SpawnParameters.Name.IsNone() && StaticFindObject(nullptr, this, SpawnParameters.Name))
    {
        UE_LOG(LogCollision, Warning, TEXT("SpawnActor failed: an object named %s is already in the world"),
               *SpawnParameters.Name.ToString());
        return nullptr;
    }
    const AActor* const Defaults = Cast<AActor>(Class->GetDefaultObject());
    // A copy, since FindSpawnLocation may move it.
    FVector SpawnLocation = Location;
    const FRotator SpawnRotation = Rotation;
    const ESpawnActorCollisionHandlingMethod Method =
        ResolveMethod(SpawnParameters.SpawnCollisionHandlingOverride, *Defaults);
    if (!FindSpawnLocation(*Defaults, Method, SpawnRotation, SpawnLocation))
    {
        return nullptr;
    }

    AActor* const Actor = NewObject<AActor>(this, Class, SpawnParameters.Name);
    Actor->Owner = SpawnParameters.Owner;
    Actor->Instigator = SpawnParameters.Instigator;
    if (USceneComponent* const Root = Actor->RootComponent)
    {
        // Placed before the components register, so that they join the world at the spawn location
        // and not at the defaults' one.
        Root->SetRelativeLocationAndRotation(SpawnLocation, SpawnRotation);
    }
    Actors.push_back(Actor);
    if (Actor->PrimaryActorTick.bCanEverTick)
    {
        // RunTicks stops at the size the list had when its phase began. An actor spawned during
        // Input that ticks in GameplayTicks still ticks in this step; one spawned by a
        // GameplayTicks tick waits for the next.
        PhaseTicks[static_cast<size_t>(Actor->PrimaryActorTick.StepPhase)].Actors.push_back(Actor);
    }
    // Registered before any is initialised, so that each finds the others
    // (a movement its updated component) in the world.
    const std::vector<UActorComponent*> Components = Actor->GetComponents();
    // Components is a copy of the actor's list, so a component added while these loops run cannot
    // upset them, but is not visited by them either.
    for (UActorComponent* Component : Components)
    {
        Component->RegisterComponent();
    }
    for (UActorComponent* Component : Components)
    {
        Component->InitializeComponent();
    }
    if (Actor->InitialLifeSpan > 0.f)
    {
        // Set before begin play, so a life span that begin play sets replaces this one.
        Actor->SetLifeSpan(Actor->InitialLifeSpan);
    }
    // While play is held back the actor just waits in Actors, and UWorld::BeginPlay begins it
    // later.
    if (bBegunPlay)
    {
        Actor->DispatchBeginPlay();
    }
    // Begin play may already have destroyed the actor; the caller and the journal then both get
    // none.
    return Actor->IsActorBeingDestroyed() ? nullptr : Actor;
}
