/*
 * Finds the world behind a caller's context object and acts on it, either sending a sound to that
 * world's audio device or reading its step time. Both functions accept a context without a world:
 * the sound is dropped, and the time is 0.
 */
#include "gameplay/GameplayStatics.h"

#include "gameplay/AudioDevice.h"
#include "gameplay/SoundBase.h"
#include "world/Actor.h"
#include "world/World.h"
#include "world/WorldContext.h"

void UGameplayStatics::PlaySoundAtLocation(const UObject* WorldContextObject, USoundBase* Sound, FVector Location,
                                           FRotator Rotation, float VolumeMultiplier, float PitchMultiplier,
                                           float StartTime, USoundAttenuation* AttenuationSettings,
                                           USoundConcurrency* ConcurrencySettings, AActor* OwningActor)
{
    UWorld* const World = GetWorldFromContextObject(WorldContextObject);
    if (!Sound || !World)
    {
        return;
    }
    // The request carries the world's step count along with the sound, so the device can tell in
    // which step it was made.
    Engine::Detail::FAudioDevice::ForWorld(*World).PlaySoundAtLocation(
        {World, World->GetStepCount(), Sound, Location, Rotation, VolumeMultiplier, PitchMultiplier, StartTime,
         AttenuationSettings, ConcurrencySettings, OwningActor});
}

float UGameplayStatics::GetWorldDeltaSeconds(const UObject* WorldContextObject)
{
    const UWorld* const World = GetWorldFromContextObject(WorldContextObject);
    if (!World)
    {
        return 0.f;
    }
    // Before the first step there is no measured delta, so the configured step length stands in
    // and callers that divide by it do not meet an initial zero.
    return World->GetStepCount() > 0 ? World->GetDeltaSeconds() : World->GetStepSeconds();
}
