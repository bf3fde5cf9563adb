#pragma once

#include "core/PlayJournal.h"
#include "object/Object.h"
#include "object/WeakObjectPtr.h"

class UAnimMontage;
class USkeletalMeshComponent;
class UWorld;

// What Montage_Play returns: the montage's length, or the time it plays for
// at the rate asked.
enum class EMontagePlayReturnType : uint8
{
    MontageLength = 0,
    Duration = 1,
};

// Plays animation on the skeletal mesh component it lives in. This engine
// poses nothing: a montage play is worked out and recorded, not shown.
class UAnimInstance : public UObject
{
    DECLARE_REFLECTED_CLASS(UAnimInstance, UObject)
public:
    UAnimInstance();

    // Plays a montage and returns its length, or with Duration its length
    // divided by the rate; 0, and nothing played, for no montage or a rate
    // that is not positive. Each play goes to the montage journal.
    float Montage_Play(UAnimMontage* MontageToPlay, float InPlayRate = 1.f,
                       EMontagePlayReturnType ReturnValueType = EMontagePlayReturnType::MontageLength,
                       float InTimeToStartMontageAt = 0.f, bool bStopAllMontages = true);

    // The component the instance lives in, or null.
    USkeletalMeshComponent* GetOwningComponent() const;
};

// One montage play, with what Montage_Play was given and what it returned.
struct FMontagePlayRecord
{
    TWeakObjectPtr<UWorld> World;
    // The step under way in the world (the last one between steps, 0 before
    // the first or without a world).
    uint64 Step = 0;
    TWeakObjectPtr<UAnimInstance> AnimInstance;
    TWeakObjectPtr<UAnimMontage> Montage;
    float PlayRate = 1.f;
    EMontagePlayReturnType ReturnValueType = EMontagePlayReturnType::MontageLength;
    float TimeToStartMontageAt = 0.f;
    bool bStopAllMontages = true;
    float ReturnValue = 0.f;
};
using FMontagePlayJournal = TPlayJournal<FMontagePlayRecord>;
