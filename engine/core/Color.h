#pragma once

#include "core/CoreTypes.h"

// A colour as four floats, 1 being full intensity; what tints and blends are
// given in.
struct FLinearColor
{
    float R = 0.f;
    float G = 0.f;
    float B = 0.f;
    float A = 0.f;

    constexpr FLinearColor() = default;
    constexpr FLinearColor(float InR, float InG, float InB, float InA = 1.f) : R(InR), G(InG), B(InB), A(InA) {}

    static const FLinearColor White;

    constexpr bool operator==(const FLinearColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }
};

inline constexpr FLinearColor FLinearColor::White{1.f, 1.f, 1.f, 1.f};

// A colour as four bytes in this order, 255 being full intensity: a texel of
// a decoded image or a pixel of a drawn one.
struct FColor
{
    uint8 R = 0;
    uint8 G = 0;
    uint8 B = 0;
    uint8 A = 0;

    constexpr bool operator==(const FColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }
};
static_assert(sizeof(FColor) == 4, "an image of FColor is its RGBA8 bytes");
