/*
 * Stores an enumerator as a uint8 and casts it back on reading, so the wrapper converts to and
 * from the enumeration implicitly.
 */
#pragma once

#include "core/CoreTypes.h"

#include <type_traits>

// An enumeration kept in one byte, whatever its declared underlying type.
template <typename TEnum>
class TEnumAsByte
{
    static_assert(std::is_enum_v<TEnum>);

public:
    constexpr TEnumAsByte() = default;
    // The cast keeps the low eight bits: 255 comes back unchanged, while 256 would be stored as 0.
    constexpr TEnumAsByte(TEnum InValue) : Value(static_cast<uint8>(InValue)) {}

    constexpr operator TEnum() const { return static_cast<TEnum>(Value); }
    constexpr TEnum GetValue() const { return static_cast<TEnum>(Value); }
    constexpr uint8 GetIntValue() const { return Value; }
    constexpr bool operator==(TEnum Other) const { return Value == static_cast<uint8>(Other); }
    constexpr bool operator==(const TEnumAsByte& Other) const = default;

private:
    uint8 Value = 0;
};
