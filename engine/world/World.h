#pragma once

#include "core/Math.h"
#include "object/Object.h"
#include "world/EngineTypes.h"
#include "world/WorldStepPhase.h"

#include "object/WeakObjectPtr.h"

#include <array>
#include <memory>
#include <queue>
#include <vector>

class AActor;
class UActorComponent;
class UClass;
class UPrimitiveComponent;

namespace Engine::Detail
{
class FPhysicsScene;
} // namespace Engine::Detail

// What a spawn takes besides the class and the place.
struct FActorSpawnParameters
{
    // None: a name made from the class.
    FName Name;
    // An actor to copy from; none: the class's defaults.
    AActor* Template = nullptr;
    AActor* Owner = nullptr;
    // The pawn responsible for the new actor.
    AActor* Instigator = nullptr;
    ESpawnActorCollisionHandlingMethod SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::Undefined;
};

// A world: its actors, its clock and its physics scene, run in fixed steps.
class UWorld : public UObject
{
    DECLARE_REFLECTED_CLASS(UWorld, UObject)
public:
    static constexpr float DefaultStepSeconds = 1.f / 60.f;
    // A slow frame runs at most this many steps; the rest of its time is dropped.
    static constexpr int32 MaxStepsPerFrame = 4;
    // Destroyed actors hold their memory until a collection; a long play
    // reclaims them this often, in world time.
    static constexpr double SecondsBetweenCollections = 30.0;

    UWorld();
    ~UWorld() override;

    // The new actor, or none when the spawn was refused. Every call is told
    // to the spawn journal (FSpawnJournal), refused or not.
    AActor* SpawnActor(UClass* Class, const FVector* Location = nullptr, const FRotator* Rotation = nullptr,
                       const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());
    template <class T>
    T* SpawnActor(UClass* Class, const FVector& Location, const FRotator& Rotation,
                  const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
    {
        return Cast<T>(SpawnActor(Class, &Location, &Rotation, SpawnParameters));
    }

    bool DestroyActor(AActor* Actor, bool bNetForce = false, bool bShouldModifyLevel = true);

    // A world plays from its creation: each actor begins play as it is
    // spawned. A level's world holds play back before its first spawn, so
    // that its actors and the players' wait until the level is set up; then
    // BeginPlay gives every actor spawned so far its begin play, in spawn
    // order, and from then on each new actor gets it at its spawn.
    void HoldBeginPlay() { bBegunPlay = false; }
    void BeginPlay();
    bool HasBegunPlay() const { return bBegunPlay; }
    const std::vector<AActor*>& GetActors() const { return Actors; }

    // One step of the step length, through every phase in order (see
    // EWorldStepPhase). A driver that must meet each step, such as a script
    // keyed by step number, calls this once per step.
    void StepWorld();
    // Runs as many steps as the frame's time holds, up to the cap; what is
    // left over waits for the next frame.
    void Tick(float FrameDeltaSeconds);

    // The length of every step; false, and the length unchanged, unless it
    // is a positive number of seconds.
    bool SetStepSeconds(float Seconds);
    float GetStepSeconds() const { return StepSeconds; }
    // Steps begun so far: during a step, its number, counting from 1.
    uint64 GetStepCount() const { return StepCount; }

    double GetTimeSeconds() const { return TimeSeconds; }
    // The length of the step under way, or of the last one.
    float GetDeltaSeconds() const { return DeltaTimeSeconds; }
    float GetGravityZ() const;
    Engine::Detail::FPhysicsScene& GetPhysicsScene();

    // Takes every actor out and lets go of the physics scene.
    void DestroyWorld();
    void BeginDestroy() override;

    void AddTickingComponent(UActorComponent* Component);
    // The actor's life span now ends at its LifeSpanExpiry (SetLifeSpan says so).
    void ScheduleLifeSpanEnd(AActor* Actor);
    void SetComponentSimulating(UPrimitiveComponent* Component, bool bSimulating);

    static void AddReferencedObjects(UObject* This, FReferenceCollector& Collector);

private:
    // What ticks in one phase, each list in the order it joined.
    struct FPhaseTicks
    {
        std::vector<AActor*> Actors;
        std::vector<UActorComponent*> Components;
    };

    // When an actor's life span was set to end. One whose life span changed
    // since, or that is gone, no longer matches it and is passed over.
    struct FLifeSpanEnd
    {
        double Expiry;
        // Ties end in the order they were set.
        uint64 Order;
        TWeakObjectPtr<AActor> Actor;

        bool operator>(const FLifeSpanEnd& Other) const
        {
            return Expiry != Other.Expiry ? Expiry > Other.Expiry : Order > Other.Order;
        }
    };

    AActor* SpawnActorUnrecorded(UClass* Class, const FVector& Location, const FRotator& Rotation,
                                 const FActorSpawnParameters& SpawnParameters);
    bool FindSpawnLocation(const AActor& Defaults, ESpawnActorCollisionHandlingMethod Method, const FRotator& Rotation,
                           FVector& InOutLocation);
    void RunPhase(EWorldStepPhase Phase);
    void RunOwnWork(EWorldStepPhase Phase);
    void RunTicks(FPhaseTicks& Ticks);
    void StepPhysics();
    void DispatchContacts();
    void EndLifeSpans();
    void RemoveDestroyedActors();
    static void UnregisterComponentsOf(const AActor& Actor);
    void CollectWhenDue();

    std::vector<AActor*> Actors;
    std::array<FPhaseTicks, NumWorldStepPhases> PhaseTicks;
    std::vector<UPrimitiveComponent*> SimulatingComponents;
    // The earliest life span to end on top.
    std::priority_queue<FLifeSpanEnd, std::vector<FLifeSpanEnd>, std::greater<FLifeSpanEnd>> LifeSpanEnds;
    uint64 NumLifeSpansSet = 0;
    // Destroyed since the last removal, in the order they were destroyed.
    std::vector<AActor*> DestroyedActors;
    std::unique_ptr<Engine::Detail::FPhysicsScene> PhysicsScene;
    double TimeSeconds = 0.0;
    uint64 StepCount = 0;
    float StepSeconds = DefaultStepSeconds;
    float DeltaTimeSeconds = 0.f;
    float Accumulator = 0.f;
    double LastCollectionSeconds = 0.0;
    bool bBegunPlay = true;
};
