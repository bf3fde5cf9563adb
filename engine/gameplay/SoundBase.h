#pragma once

#include "object/Object.h"

// A sound that can be played.
class USoundBase : public UObject
{
    DECLARE_REFLECTED_CLASS(USoundBase, UObject)
public:
    USoundBase();
};
