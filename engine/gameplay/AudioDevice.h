#pragma once

#include "core/Math.h"
#include "core/PlayJournal.h"
#include "object/WeakObjectPtr.h"

class AActor;
class USoundAttenuation;
class USoundBase;
class USoundConcurrency;
class UWorld;

// One sound played in a world, as the caller asked for it.
struct FSoundPlayRecord
{
    TWeakObjectPtr<UWorld> World;
    // The step under way in the world (the last one between steps, 0 before
    // the first).
    uint64 Step = 0;
    TWeakObjectPtr<USoundBase> Sound;
    FVector Location;
    FRotator Rotation;
    float VolumeMultiplier = 1.f;
    float PitchMultiplier = 1.f;
    float StartTime = 0.f;
    TWeakObjectPtr<USoundAttenuation> AttenuationSettings;
    TWeakObjectPtr<USoundConcurrency> ConcurrencySettings;
    TWeakObjectPtr<AActor> OwningActor;
};
using FSoundPlayJournal = TPlayJournal<FSoundPlayRecord>;

namespace Engine::Detail
{
// Where worlds play their sounds. This engine has no sound output: the
// device plays nothing, and logs and records each play.
class FAudioDevice
{
public:
    // Every world's device: there is one output, and here it is silent.
    static FAudioDevice& ForWorld(const UWorld& World);

    void PlaySoundAtLocation(const FSoundPlayRecord& Play);
};
} // namespace Engine::Detail
