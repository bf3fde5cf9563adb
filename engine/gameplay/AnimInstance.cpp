/*
 * Answers a montage play with a computed length and a journal entry, and keeps no playback state.
 * Refused plays return before the journal is reached, so they leave no record.
 */
#include "gameplay/AnimInstance.h"

#include "gameplay/AnimMontage.h"
#include "gameplay/SkeletalMeshComponent.h"
#include "world/EnginePackage.h"
#include "world/World.h"
#include "world/WorldContext.h"

UAnimInstance::UAnimInstance() = default;

float UAnimInstance::Montage_Play(UAnimMontage* MontageToPlay, float InPlayRate, EMontagePlayReturnType ReturnValueType,
                                  float InTimeToStartMontageAt, bool bStopAllMontages)
{
    // Also false for a rate that is not a number.
    if (!MontageToPlay || !(InPlayRate > 0.f))
    {
        return 0.f;
    }
    const float Length = MontageToPlay->GetPlayLength();
    // A 3-second montage at rate 2 gives 1.5 for Duration and 3 otherwise. The check above keeps
    // the divisor above zero.
    const float ReturnValue = ReturnValueType == EMontagePlayReturnType::Duration ? Length / InPlayRate : Length;
    UWorld* const World = GetWorldFromContextObject(this);
    // The values follow the field order of FMontagePlayRecord, so the two must change together.
    FMontagePlayJournal::Record({World, World ? World->GetStepCount() : 0, this, MontageToPlay, InPlayRate,
                                 ReturnValueType, InTimeToStartMontageAt, bStopAllMontages, ReturnValue});
    return ReturnValue;
}

USkeletalMeshComponent* UAnimInstance::GetOwningComponent() const
{
    return Cast<USkeletalMeshComponent>(GetOuter());
}

IMPLEMENT_REFLECTED_CLASS(UAnimInstance, EngineClassPackage, {.DescriptorFlags = EngineClassDescriptorFlags})
