#pragma once

#include "object/Class.h"
#include "object/ObjectFlags.h"
#include "object/Package.h"

// The constant descriptors from which the engine builds reflected classes,
// functions, structures and packages. All of them are plain constant data,
// written next to the declarations they describe.

using FDependencyFunction = UObject* (*)();

// A build or lookup function of any object kind, in the form dependency
// lists hold (the object's type must be complete where this is used).
template <auto Function>
UObject* AsDependency()
{
    return static_cast<UObject*>(Function());
}

// The head of every member descriptor; the kind code tells which of the
// descriptors below it heads.
struct FPropertyDescriptor
{
    const char* Name;
    const char* RepNotifyFunction;
    EPropertyFlags PropertyFlags;
    EPropertyGenFlags Kind;
    EObjectFlags ObjectFlags;
    int32 ArrayDim;
};

struct FFloatPropertyDescriptor : FPropertyDescriptor
{
    int32 Offset;
};

struct FIntPropertyDescriptor : FPropertyDescriptor
{
    int32 Offset;
};

struct FObjectPropertyDescriptor : FPropertyDescriptor
{
    int32 Offset;
    UClass* (*ClassFunction)();
};

struct FClassPropertyDescriptor : FPropertyDescriptor
{
    int32 Offset;
    UClass* (*MetaClassFunction)();
    UClass* (*ClassFunction)();
};

struct FStructPropertyDescriptor : FPropertyDescriptor
{
    int32 Offset;
    UScriptStruct* (*StructFunction)();
};

struct FBoolPropertyDescriptor : FPropertyDescriptor
{
    uint32 ElementSize;
    SIZE_T SizeOfOuter;
    void (*SetBit)(void* Object);
};

// The setter of a whole bool at a known byte offset, for the bool's member
// descriptor; it writes the byte without treating the block as an object.
template <int32 Offset>
void SetWholeBool(void* Object)
{
    static_cast<uint8*>(Object)[Offset] = 1;
}

struct FClassFunctionLink
{
    UFunction* (*BuildFunction)();
    const char* Name;
};

struct FImplementedInterface
{
    UClass* (*ClassFunction)();
    int32 PointerOffset;
    bool bImplementedByK2;
};

struct FCppClassTypeInfo
{
    bool bIsAbstract;
};

struct FClassDescriptor
{
    UClass* (*ClassFunction)();
    const char* ConfigName;
    FCppClassTypeInfo TypeInfo;
    const FDependencyFunction* Dependencies;
    const FClassFunctionLink* FunctionLinks;
    // Last-declared member first.
    const FPropertyDescriptor* const* Properties;
    const FImplementedInterface* Interfaces;
    int32 NumDependencies;
    int32 NumFunctionLinks;
    int32 NumProperties;
    int32 NumInterfaces;
    EClassFlags ClassFlags;
};

struct FFunctionDescriptor
{
    FDependencyFunction OuterFunction;
    UFunction* (*SuperFunction)();
    const char* Name;
    const char* OwningClassName;
    const char* DelegateName;
    SIZE_T StructureSize;
    // Last-declared parameter first.
    const FPropertyDescriptor* const* Parameters;
    int32 NumParameters;
    EObjectFlags ObjectFlags;
    EFunctionFlags FunctionFlags;
    uint16 RPCId;
    uint16 RPCResponseId;
};

struct FPackageDescriptor
{
    const char* Name;
    const FDependencyFunction* Dependencies;
    int32 NumDependencies;
    EPackageFlags PackageFlags;
    uint32 BodyChecksum;
    uint32 DeclarationsChecksum;
};

struct FStructOps;

struct FStructDescriptor
{
    FDependencyFunction OuterFunction;
    const char* Name;
    SIZE_T Size;
    uint32 Alignment;
    const FPropertyDescriptor* const* Properties;
    int32 NumProperties;
    EObjectFlags ObjectFlags;
    const FStructOps* Ops;
};

struct FNameNativePtrPair
{
    const char* Name;
    FNativeFuncPtr Pointer;
};

// A 32-bit FNV-1a hash, usable at compile time, for the checksums that
// identify a compiled declaration.
class FDescriptorChecksum
{
public:
    constexpr FDescriptorChecksum& Add(const char* Text)
    {
        for (; Text && *Text; ++Text)
        {
            AddByte(static_cast<uint8>(*Text));
        }
        AddByte(0);
        return *this;
    }
    constexpr FDescriptorChecksum& Add(uint64 Value)
    {
        for (int32 Shift = 0; Shift < 64; Shift += 8)
        {
            AddByte(static_cast<uint8>(Value >> Shift));
        }
        return *this;
    }
    constexpr FDescriptorChecksum& Add(const FPropertyDescriptor& Property)
    {
        return Add(Property.Name)
            .Add(static_cast<uint64>(Property.PropertyFlags))
            .Add(static_cast<uint64>(Property.Kind))
            .Add(static_cast<uint64>(Property.ArrayDim));
    }
    constexpr uint32 Get() const { return Hash; }

private:
    constexpr void AddByte(uint8 Byte)
    {
        Hash ^= Byte;
        Hash *= 16777619u;
    }

    uint32 Hash = 2166136261u;
};
