#pragma once

// An actor and a component that do nothing but note each tick they get,
// with a label, and run what a test hands them, so that tests see the
// order of a world's step from the inside.
#include "world/Actor.h"
#include "world/ActorComponent.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One tick a probe got.
struct FProbeTick
{
    std::string Label;
    std::uint64_t Step;
    float DeltaSeconds;
    bool operator==(const FProbeTick&) const = default;
};

// Where the probes of one test write, and what each may do on its tick.
struct FProbeSettings
{
    std::string Label;
    std::vector<FProbeTick>* Ticks = nullptr;
    std::function<void()> OnTick;
};

class AStepProbeActor : public AActor
{
    DECLARE_REFLECTED_CLASS(AStepProbeActor, AActor)
public:
    // The phase a probe actor ticks in is read when it is spawned, so the
    // next one's is set here first.
    static inline EWorldStepPhase NextStepPhase = EWorldStepPhase::GameplayTicks;

    AStepProbeActor();
    void Tick(float DeltaSeconds) override;

    FProbeSettings Probe;
};

// Notes its label when play begins for it, then runs what the test gave it.
class ABeginPlayProbe : public AActor
{
    DECLARE_REFLECTED_CLASS(ABeginPlayProbe, AActor)
public:
    // Play may begin inside the spawn, so each probe takes these as it is made.
    static inline FProbeSettings NextProbe;

    ABeginPlayProbe();
    void BeginPlay() override;

    FProbeSettings Probe;
};

class UStepProbeComponent : public UActorComponent
{
    DECLARE_REFLECTED_CLASS(UStepProbeComponent, UActorComponent)
public:
    UStepProbeComponent();
    void TickComponent(float DeltaTime) override;

    FProbeSettings Probe;
};
