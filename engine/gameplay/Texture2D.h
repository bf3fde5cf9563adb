#pragma once

#include "object/Object.h"

// An image.
class UTexture2D : public UObject
{
    DECLARE_REFLECTED_CLASS(UTexture2D, UObject)
public:
    UTexture2D();
};
