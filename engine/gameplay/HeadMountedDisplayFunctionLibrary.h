#pragma once

#include "core/CoreTypes.h"
#include "core/PlayJournal.h"

// What a reset of the head-mounted display's view puts back.
namespace EOrientPositionSelector
{
enum Type : uint8
{
    Orientation = 0,
    Position = 1,
    OrientationAndPosition = 2,
};
} // namespace EOrientPositionSelector

// The head-mounted display's functions. This engine tracks no display: each
// call is harmless, and is logged and recorded.
class UHeadMountedDisplayFunctionLibrary
{
public:
    // Makes the display's current orientation (turned by Yaw degrees) and
    // position the view's origin.
    static void ResetOrientationAndPosition(
        float Yaw = 0.f, EOrientPositionSelector::Type Options = EOrientPositionSelector::OrientationAndPosition);
};

struct FDisplayResetRecord
{
    float Yaw = 0.f;
    EOrientPositionSelector::Type Options = EOrientPositionSelector::OrientationAndPosition;
};
using FDisplayResetJournal = TPlayJournal<FDisplayResetRecord>;
