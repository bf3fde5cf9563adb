#include "StepProbes.h"

#include "object/EngineClass.h"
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

UStepProbeComponent::UStepProbeComponent()
{
    PrimaryComponentTick.bCanEverTick = true;
}

void UStepProbeComponent::TickComponent(float DeltaTime)
{
    Note(GetWorld(), Probe, DeltaTime);
}

namespace
{
constexpr FClassDescriptor StepProbeActorDescriptor =
    MakeEngineClassDescriptor<AStepProbeActor, &BuildEnginePackage>(EngineClassDescriptorFlags);
constexpr FEngineClassParams StepProbeActorParams{
    &GetEnginePackageName, TEXT("AStepProbeActor"),       CLASS_Intrinsic,
    TEXT("Engine"),        &AActor::AddReferencedObjects, &AActor::GetOrRegisterClass};

constexpr FClassDescriptor StepProbeComponentDescriptor =
    MakeEngineClassDescriptor<UStepProbeComponent, &BuildEnginePackage>(EngineComponentDescriptorFlags);
constexpr FEngineClassParams StepProbeComponentParams{
    &GetEnginePackageName, TEXT("UStepProbeComponent"),    CLASS_Intrinsic,
    TEXT("Engine"),        &UObject::AddReferencedObjects, &UActorComponent::GetOrRegisterClass};
} // namespace

IMPLEMENT_ENGINE_CLASS(AStepProbeActor, StepProbeActorParams, StepProbeActorDescriptor)
IMPLEMENT_ENGINE_CLASS(UStepProbeComponent, StepProbeComponentParams, StepProbeComponentDescriptor)
