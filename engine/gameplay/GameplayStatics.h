#pragma once

#include "core/Math.h"

class AActor;
class UObject;
class USoundAttenuation;
class USoundBase;
class USoundConcurrency;

// The engine's gameplay functions that take the world from an object the
// caller hands them (its world context).
class UGameplayStatics
{
public:
    // Plays the sound once at a place in the context object's world, on the
    // world's audio device. Nothing happens without a sound or without a
    // world (a class default object, an object outside any world).
    static void PlaySoundAtLocation(const UObject* WorldContextObject, USoundBase* Sound, FVector Location,
                                    FRotator Rotation, float VolumeMultiplier = 1.f, float PitchMultiplier = 1.f,
                                    float StartTime = 0.f, USoundAttenuation* AttenuationSettings = nullptr,
                                    USoundConcurrency* ConcurrencySettings = nullptr, AActor* OwningActor = nullptr);

    // The length of the world's step under way (of the last one between
    // steps; the step length before the first); 0 without a world.
    static float GetWorldDeltaSeconds(const UObject* WorldContextObject);
};
