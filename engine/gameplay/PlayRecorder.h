#pragma once

// Every record of play raised while a recorder exists, kind by kind: what
// tests check and what the play report writes out.
#include "core/PlayJournal.h"
#include "gameplay/AnimInstance.h"
#include "gameplay/AudioDevice.h"
#include "gameplay/HeadMountedDisplayFunctionLibrary.h"
#include "world/SpawnRecord.h"

struct FPlayRecorder
{
    TPlayRecording<FSpawnRecord> Spawns;
    TPlayRecording<FSoundPlayRecord> SoundPlays;
    TPlayRecording<FMontagePlayRecord> MontagePlays;
    TPlayRecording<FDisplayResetRecord> DisplayResets;
};
