/*
 * Handles sound plays by logging each one and then adding it to the journal, through a single
 * device.
 */
#include "gameplay/AudioDevice.h"

#include "gameplay/GameplayLog.h"
#include "gameplay/SoundBase.h"

DEFINE_LOG_CATEGORY(LogAudio);

using namespace Engine::Detail;

FAudioDevice& FAudioDevice::ForWorld(const UWorld&)
{
    // Created on the first call and shared, so any state added to it would span worlds.
    static FAudioDevice MainDevice;
    return MainDevice;
}

void FAudioDevice::PlaySoundAtLocation(const FSoundPlayRecord& Play)
{
    // Null is logged as None, and the play is still recorded.
    const USoundBase* const Sound = Play.Sound.Get();
    UE_LOG(LogAudio, Log, TEXT("Sound %s at (%.1f, %.1f, %.1f), volume %.2f, pitch %.2f: no audio output, not heard"),
           Sound ? *Sound->GetName() : TEXT("None"), Play.Location.X, Play.Location.Y, Play.Location.Z,
           Play.VolumeMultiplier, Play.PitchMultiplier);
    FSoundPlayJournal::Record(Play);
}
