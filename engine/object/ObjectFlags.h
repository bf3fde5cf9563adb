/*
 * Defines the flag words of objects, classes, properties, functions and packages, and the
 * operators that combine them without losing their type. An enumeration opts in through
 * VUSK_FLAG_ENUM, which specializes TIsFlagEnum; the CFlagEnum concept then admits it to the
 * operators and tests below. Other enumerations keep their ordinary behaviour. Member descriptors
 * differ in that their code packs a kind number together with a flag.
 */
#pragma once

#include "core/CoreTypes.h"

#include <type_traits>

// Flag sets are plain enumerations with the bitwise operators that flag sets
// need; a flag word keeps its enumeration type through | & ^ ~.
template <class TEnum>
struct TIsFlagEnum : std::false_type
{};

// Use it at global scope, where TIsFlagEnum lives: an enumeration inside a namespace is marked
// after that namespace is closed, with its qualified name.
#define VUSK_FLAG_ENUM(TEnum) \
    template <> \
    struct TIsFlagEnum<TEnum> : std::true_type \
    {};

template <class TEnum>
concept CFlagEnum = TIsFlagEnum<TEnum>::value;

template <CFlagEnum TEnum>
constexpr TEnum operator|(TEnum Left, TEnum Right)
{
    using U = std::underlying_type_t<TEnum>;
    // The casts to the underlying type select the built-in operator; on the enumeration itself
    // this function would call itself.
    return static_cast<TEnum>(static_cast<U>(Left) | static_cast<U>(Right));
}

template <CFlagEnum TEnum>
constexpr TEnum operator&(TEnum Left, TEnum Right)
{
    using U = std::underlying_type_t<TEnum>;
    return static_cast<TEnum>(static_cast<U>(Left) & static_cast<U>(Right));
}

template <CFlagEnum TEnum>
constexpr TEnum operator~(TEnum Value)
{
    using U = std::underlying_type_t<TEnum>;
    // A narrow type is promoted to int first, and the outer cast cuts the result back: for a uint8
    // flag of 1, ~1 is -2, which becomes 0xFE. Such a mask clears one flag and keeps the others.
    return static_cast<TEnum>(~static_cast<U>(Value));
}

template <CFlagEnum TEnum>
constexpr TEnum& operator|=(TEnum& Left, TEnum Right)
{
    return Left = Left | Right;
}

template <CFlagEnum TEnum>
constexpr TEnum& operator&=(TEnum& Left, TEnum Right)
{
    return Left = Left & Right;
}

// True when at least one bit is shared, so an empty Flags gives false. For a value of 0x41 and
// flags of 0x11 the shared bit 0x01 is enough.
template <CFlagEnum TEnum>
constexpr bool HasAnyFlags(TEnum Value, TEnum Flags)
{
    return static_cast<std::underlying_type_t<TEnum>>(Value & Flags) != 0;
}

// Needs each bit of Flags, so an empty Flags gives true. The value 0x41 fails for flags of 0x11,
// because only 0x01 is left after the mask.
template <CFlagEnum TEnum>
constexpr bool HasAllFlags(TEnum Value, TEnum Flags)
{
    return (Value & Flags) == Flags;
}

enum EObjectFlags : uint32
{
    RF_NoFlags = 0x00000000,
    RF_Public = 0x00000001,
    RF_Standalone = 0x00000002,
    RF_MarkAsNative = 0x00000004,
    RF_Transactional = 0x00000008,
    RF_ClassDefaultObject = 0x00000010,
    RF_ArchetypeObject = 0x00000020,
    RF_Transient = 0x00000040,
    // This bit and RF_ClassDefaultObject are left out of the propagated set below, which is 0x69:
    // an outer with flags 0x50 passes on only RF_Transient, 0x40.
    RF_DefaultSubObject = 0x00040000,

    // What a default subobject takes over from the object it is made in.
    RF_PropagateToSubObjects = RF_Public | RF_ArchetypeObject | RF_Transactional | RF_Transient,
};
VUSK_FLAG_ENUM(EObjectFlags)

enum EClassFlags : uint32
{
    CLASS_None = 0x00000000,
    // Not in CLASS_Inherit, so a class derived from an abstract one is not abstract unless marked
    // itself.
    CLASS_Abstract = 0x00000001,
    CLASS_DefaultConfig = 0x00000002,
    CLASS_Config = 0x00000004,
    CLASS_Transient = 0x00000008,
    CLASS_MatchedSerializers = 0x00000020,
    CLASS_ProjectUserConfig = 0x00000040,
    // Also not inherited: each class carries its own mark, as with CLASS_Constructed, which must
    // not make a derived class look built before it is.
    CLASS_Native = 0x00000080,
    CLASS_NotPlaceable = 0x00000200,
    CLASS_PerObjectConfig = 0x00000400,
    CLASS_Const = 0x00010000,
    CLASS_MinimalAPI = 0x00080000,
    CLASS_RequiredAPI = 0x00100000,
    CLASS_DefaultToInstanced = 0x00200000,
    CLASS_HasInstancedReference = 0x00800000,
    CLASS_Deprecated = 0x02000000,
    CLASS_GlobalUserConfig = 0x08000000,
    CLASS_Intrinsic = 0x10000000,
    // The built mark: the class's members have been built from its descriptor.
    CLASS_Constructed = 0x20000000,
    CLASS_ConfigDoNotCheckDefaults = 0x40000000,

    // What a class takes over from its base.
    CLASS_Inherit = CLASS_Transient | CLASS_DefaultConfig | CLASS_Config | CLASS_PerObjectConfig |
                    CLASS_ConfigDoNotCheckDefaults | CLASS_NotPlaceable | CLASS_Const | CLASS_HasInstancedReference |
                    CLASS_Deprecated | CLASS_DefaultToInstanced | CLASS_GlobalUserConfig | CLASS_ProjectUserConfig,
};
VUSK_FLAG_ENUM(EClassFlags)

enum EClassCastFlags : uint64
{
    // No cast bits are defined, so the type has only its empty value by name.
    CASTCLASS_None = 0,
};
VUSK_FLAG_ENUM(EClassCastFlags)

enum EPropertyFlags : uint64
{
    CPF_None = 0,
    CPF_Edit = 0x0000000000000001,
    CPF_ConstParm = 0x0000000000000002,
    CPF_BlueprintVisible = 0x0000000000000004,
    CPF_ExportObject = 0x0000000000000008,
    CPF_BlueprintReadOnly = 0x0000000000000010,
    CPF_Net = 0x0000000000000020,
    CPF_Parm = 0x0000000000000080,
    CPF_OutParm = 0x0000000000000100,
    CPF_ReturnParm = 0x0000000000000400,
    CPF_Transient = 0x0000000000002000,
    CPF_Config = 0x0000000000004000,
    CPF_DisableEditOnInstance = 0x0000000000010000,
    CPF_EditConst = 0x0000000000020000,
    CPF_InstancedReference = 0x0000000000080000,
    CPF_SaveGame = 0x0000000001000000,
    CPF_ReferenceParm = 0x0000000008000000,
    // The first flag beyond 32 bits: property flags must stay in a 64-bit word, as a uint32 would
    // drop this one and those after it.
    CPF_RepNotify = 0x0000000100000000,
    CPF_ContainsInstancedReference = 0x0000008000000000,
    CPF_UObjectWrapper = 0x0004000000000000,
    CPF_NativeAccessSpecifierPublic = 0x0010000000000000,
    CPF_NativeAccessSpecifierProtected = 0x0020000000000000,
    CPF_NativeAccessSpecifierPrivate = 0x0040000000000000,
};
VUSK_FLAG_ENUM(EPropertyFlags)

enum EFunctionFlags : uint32
{
    FUNC_None = 0x00000000,
    FUNC_Final = 0x00000001,
    FUNC_Native = 0x00000400,
    FUNC_Event = 0x00000800,
    FUNC_Static = 0x00002000,
    FUNC_Public = 0x00020000,
    FUNC_Private = 0x00040000,
    FUNC_Protected = 0x00080000,
    FUNC_Delegate = 0x00100000,
    FUNC_HasOutParms = 0x00400000,
    // Set on a function that takes a structure by value.
    FUNC_HasDefaults = 0x00800000,
    FUNC_BlueprintCallable = 0x04000000,
    FUNC_BlueprintEvent = 0x08000000,
};
VUSK_FLAG_ENUM(EFunctionFlags)

enum EPackageFlags : uint32
{
    PKG_None = 0x00000000,
    // The package holds the classes of native code.
    PKG_CompiledIn = 0x00000010,
};
VUSK_FLAG_ENUM(EPackageFlags)

// The kind code of a member descriptor: the low five bits select the kind.
enum class EPropertyGenFlags : uint32
{
    // Kinds are numbers, not single bits, so compare them for equality after KindOf. A bit test
    // would confuse them: 17 & 3 is 1, although Class is not Int.
    Int = 3,
    Float = 10,
    Bool = 12,
    Class = 17,
    Object = 18,
    Struct = 25,

    // For a boolean: set for a whole bool, clear for a one-bit field.
    NativeBool = 0x20,
};
VUSK_FLAG_ENUM(EPropertyGenFlags)

inline constexpr uint32 PropertyKindMask = 0x1F;

constexpr EPropertyGenFlags KindOf(EPropertyGenFlags Code)
{
    // A whole bool is coded 12 | 0x20 = 0x2C, and the mask 0x1F brings it back to 12. Without this
    // step it would not compare equal to Bool.
    return static_cast<EPropertyGenFlags>(static_cast<uint32>(Code) & PropertyKindMask);
}
