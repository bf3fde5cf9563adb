// The world's share of start-up.
#include "core/StartupPhases.h"
#include "world/collision/CollisionProfile.h"

namespace
{
// Class default objects name their collision profiles as they are made. A
// missing or faulty file is reported by the loader and leaves the engine's
// defaults, so this step never stops start-up.
bool LoadCollisionProfiles(FString&)
{
    FCollisionProfiles::Get().LoadProjectConfig();
    return true;
}

const FStartupStepRegistrant CollisionProfilesStep(EStartupPhase::ObjectPrerequisites, TEXT("collision profiles"),
                                                   &LoadCollisionProfiles);
} // namespace
