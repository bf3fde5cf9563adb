// Collision profile entries of any shape: a malformed entry is reported and
// left out, never a crash.
#include "FuzzSupport.h"
#include "core/Config.h"
#include "world/collision/CollisionProfile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    LogConfig.Verbosity = ELogVerbosity::NoLogging;
    LogCollision.Verbosity = ELogVerbosity::NoLogging;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    FConfigFile File;
    File.LoadFromString(TEXT("Fuzz.ini"), AsText(Data, Size));
    FCollisionProfiles& Profiles = FCollisionProfiles::Get();
    Profiles.Load(File);
    Profiles.Find(FName("Projectile"));
    Profiles.FindChannel(TEXT("Projectile"));
    return 0;
}
