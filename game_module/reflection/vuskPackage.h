#pragma once

#include "object/ClassDefinition.h"

// The reflection package "/Script/vusk". Its four classes are defined with
// DEFINE_REFLECTED_CLASS: the package's unit adds them, in order, at static
// initialisation.
const TCHAR* GetScriptPackageName();
UPackage* BuildScriptPackage();
inline constexpr FClassPackage vuskClassPackage{&GetScriptPackageName, &BuildScriptPackage};
// What the package is built from, its checksums included.
const FPackageDescriptor& GetScriptPackageDescriptor();

// Every member of the module's classes is public, transient and native.
inline constexpr EObjectFlags vuskMemberObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative;
static_assert(vuskMemberObjectFlags == 0x45);

// The checks each class's descriptors make at compile time.
namespace vuskReflectionChecks
{
constexpr int32 OffsetOf(const FPropertyDescriptor& Property)
{
    switch (KindOf(Property.Kind))
    {
    case EPropertyGenFlags::Float: return static_cast<const FFloatPropertyDescriptor&>(Property).Offset;
    case EPropertyGenFlags::Object: return static_cast<const FObjectPropertyDescriptor&>(Property).Offset;
    case EPropertyGenFlags::Class: return static_cast<const FClassPropertyDescriptor&>(Property).Offset;
    case EPropertyGenFlags::Struct: return static_cast<const FStructPropertyDescriptor&>(Property).Offset;
    default: return -1; // a one-bit boolean has no offset until the engine probes it
    }
}

// Members listed last-declared first lie at falling offsets, inside the owner.
template <SIZE_T Count>
constexpr bool IsLastDeclaredFirst(const FPropertyDescriptor* const (&Properties)[Count], SIZE_T OwnerSize)
{
    int32 Previous = static_cast<int32>(OwnerSize);
    for (const FPropertyDescriptor* const Property : Properties)
    {
        const int32 Offset = OffsetOf(*Property);
        if (Offset < 0)
        {
            continue;
        }
        if (Offset >= Previous)
        {
            return false;
        }
        Previous = Offset;
    }
    return true;
}

template <SIZE_T Count>
constexpr uint32 Checksum(const char* Name, SIZE_T Size, EClassFlags Flags,
                          const FPropertyDescriptor* const (&Properties)[Count])
{
    FDescriptorChecksum Hash;
    Hash.Add(Name).Add(static_cast<uint64>(Size)).Add(static_cast<uint64>(Flags));
    for (const FPropertyDescriptor* const Property : Properties)
    {
        Hash.Add(*Property).Add(static_cast<uint64>(OffsetOf(*Property)));
    }
    return Hash.Get();
}

constexpr uint32 Checksum(const char* Name, SIZE_T Size, EClassFlags Flags)
{
    return FDescriptorChecksum().Add(Name).Add(static_cast<uint64>(Size)).Add(static_cast<uint64>(Flags)).Get();
}
} // namespace vuskReflectionChecks
