#pragma once

#include "gameplay/InputSettings.h"

namespace VuskTest
{
// Sets the input settings' mouse-as-touch flag for one scope; the flag it
// had comes back after.
class FMouseForTouch
{
public:
    explicit FMouseForTouch(bool bUse) : Saved(UInputSettings::GetInputSettings()->bUseMouseForTouch)
    {
        UInputSettings::GetInputSettings()->bUseMouseForTouch = bUse;
    }
    ~FMouseForTouch() { UInputSettings::GetInputSettings()->bUseMouseForTouch = Saved; }
    FMouseForTouch(const FMouseForTouch&) = delete;
    FMouseForTouch& operator=(const FMouseForTouch&) = delete;

private:
    bool Saved;
};
} // namespace VuskTest
