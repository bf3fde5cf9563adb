#pragma once

#include "object/Object.h"

// A sound that can be played.
class USoundBase : public UObject
{
    DECLARE_REFLECTED_CLASS(USoundBase, UObject)
public:
    USoundBase();

    // Seconds.
    float GetDuration() const { return Duration; }

    float Duration = 0.f;
};

// How a sound fades with distance.
class USoundAttenuation : public UObject
{
    DECLARE_REFLECTED_CLASS(USoundAttenuation, UObject)
public:
    USoundAttenuation();
};

// How many plays of a sound may sound at once.
class USoundConcurrency : public UObject
{
    DECLARE_REFLECTED_CLASS(USoundConcurrency, UObject)
public:
    USoundConcurrency();
};
