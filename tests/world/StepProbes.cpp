/*
 * Probe ticks and begin play share one helper, which appends an entry to the list the test
 * supplied and then runs the test's callback. Both are optional, and the world's step count dates
 * the entry, with 0 when there is no world.
 */
#include "StepProbes.h"

#include "object/EngineMembers.h"
#include "world/EnginePackage.h"
#include "world/World.h"

namespace
{
void Note(const UWorld* World, const FProbeSettings& Settings, float DeltaSeconds)
{
    if (Settings.Ticks)
    {
        Settings.Ticks->push_back({Settings.Label, World ? World->GetStepCount() : 0, DeltaSeconds});
    }
    // The entry is written first, so whatever the callback sets off is noted after its cause.
    if (Settings.OnTick)
    {
        Settings.OnTick();
    }
}
} // namespace

AStepProbeActor::AStepProbeActor()
{
    PrimaryActorTick.bCanEverTick = true;
    PrimaryActorTick.StepPhase = NextStepPhase;
}

void AStepProbeActor::Tick(float DeltaSeconds)
{
    Note(GetWorld(), Probe, DeltaSeconds);
}

ABeginPlayProbe::ABeginPlayProbe() : Probe(NextProbe) {}

void ABeginPlayProbe::BeginPlay()
{
    Super::BeginPlay();
    Note(GetWorld(), Probe, 0.f);
}

UStepProbeComponent::UStepProbeComponent()
{
    PrimaryComponentTick.bCanEverTick = true;
}

void UStepProbeComponent::TickComponent(float DeltaTime)
{
    Note(GetWorld(), Probe, DeltaTime);
}

IMPLEMENT_REFLECTED_CLASS(AStepProbeActor, EngineClassPackage, {.DescriptorFlags = EngineClassDescriptorFlags})
IMPLEMENT_REFLECTED_CLASS(ABeginPlayProbe, EngineClassPackage, {.DescriptorFlags = EngineClassDescriptorFlags})
IMPLEMENT_REFLECTED_CLASS(UStepProbeComponent, EngineClassPackage, {.DescriptorFlags = EngineComponentDescriptorFlags})
