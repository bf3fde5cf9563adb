/*
 * Logs each request to reset the display's view, then hands its arguments to a play journal; no
 * view state changes.
 */
#include "gameplay/HeadMountedDisplayFunctionLibrary.h"

#include "gameplay/GameplayLog.h"

DEFINE_LOG_CATEGORY(LogHMD);

namespace
{
const TCHAR* ToString(EOrientPositionSelector::Type Options)
{
    switch (Options)
    {
    case EOrientPositionSelector::Orientation: return TEXT("Orientation");
    case EOrientPositionSelector::Position: return TEXT("Position");
    case EOrientPositionSelector::OrientationAndPosition: return TEXT("OrientationAndPosition");
    }
    // Reached only by a value outside the three enumerators, which a cast can produce; the log's
    // %s still gets a string.
    return TEXT("an unknown selection");
}
} // namespace

void UHeadMountedDisplayFunctionLibrary::ResetOrientationAndPosition(float Yaw, EOrientPositionSelector::Type Options)
{
    UE_LOG(LogHMD, Log, TEXT("ResetOrientationAndPosition (yaw %.2f, %s): no head-mounted display, nothing to reset"),
           Yaw, ToString(Options));
    FDisplayResetJournal::Record({Yaw, Options});
}
