/*
 * Describes how each kind of reflected member is laid out, copied and searched for object
 * references. The constructors record the offset, element size and whether plain bytes can be
 * copied; the copy and reference methods then walk the array dimension using those values. Copy
 * methods take addresses of the value itself, with the offset already applied, while reference
 * offsets are built up from the container's base.
 */
#include "object/Property.h"

#include "core/Fatal.h"
#include "core/Memory.h"
#include "object/ScriptStruct.h"

UProperty::UProperty(EPropertyFlags InPropertyFlags, int32 InOffset, int32 InArrayDim, FName InRepNotifyFunc)
    : PropertyFlags(InPropertyFlags), ArrayDim(InArrayDim), RepNotifyFunc(InRepNotifyFunc), Offset(InOffset)
{}

// Kinds that hold no object references, such as floats, integers and booleans, inherit this and
// add nothing.
void UProperty::EmitReferenceOffsets(std::vector<int32>&, int32) const {}

UFloatProperty::UFloatProperty(EPropertyFlags InPropertyFlags, int32 InOffset, int32 InArrayDim, FName InRepNotifyFunc)
    : UProperty(InPropertyFlags, InOffset, InArrayDim, InRepNotifyFunc)
{
    ElementSize = sizeof(float);
    bPlainOldData = true;
}

UIntProperty::UIntProperty(EPropertyFlags InPropertyFlags, int32 InOffset, int32 InArrayDim, FName InRepNotifyFunc)
    : UProperty(InPropertyFlags, InOffset, InArrayDim, InRepNotifyFunc)
{
    ElementSize = sizeof(int32);
    bPlainOldData = true;
}

// The offset starts at 0 and is settled by ProbeLayout. The plain-data mark stays false, because
// copying a bit field's bytes would also overwrite its neighbours.
UBoolProperty::UBoolProperty(EPropertyFlags InPropertyFlags, int32 InArrayDim, FName InRepNotifyFunc,
                             uint32 InElementSize, bool bInNativeBool)
    : UProperty(InPropertyFlags, 0, InArrayDim, InRepNotifyFunc), bNativeBool(bInNativeBool)
{
    ElementSize = static_cast<int32>(InElementSize);
}

// The setter runs on raw zeroed memory where no owner was constructed, so it may do no more than
// set the flag. The element size must be non-zero, as it is the divisor below.
void UBoolProperty::ProbeLayout(SIZE_T SizeOfOuter, void (*SetBit)(void*))
{
    uint8* const Block = static_cast<uint8*>(FMemory::Malloc(SizeOfOuter, 16));
    FMemory::Memzero(Block, SizeOfOuter);
    SetBit(Block);
    SIZE_T Position = 0;
    while (Position < SizeOfOuter && Block[Position] == 0)
    {
        ++Position;
    }
    if (Position == SizeOfOuter)
    {
        LowLevelFatalError(TEXT("The setter of boolean %s sets nothing"), *GetName());
    }
    const uint8 Value = Block[Position];
    FMemory::Free(Block);

    const SIZE_T Element = static_cast<SIZE_T>(ElementSize);
    // Rounds down to the start of the element. With 4-byte elements, a flag found in byte 9 with
    // value 0x04 gives offset 8, byte offset 1 and mask 0x04.
    Offset = static_cast<int32>(Position - Position % Element);
    ByteOffset = static_cast<uint8>(Position % Element);
    ByteMask = Value;
    // A whole bool owns its byte, so any non-zero value reads as true and a write clears all of
    // it; a bit field touches its own bit alone.
    FieldMask = bNativeBool ? 0xFF : Value;
}

void UBoolProperty::CopyCompleteValue(void* Destination, const void* Source) const
{
    // Reads and writes through the masks, so other flags sharing the destination's byte keep their
    // values.
    for (int32 Index = 0; Index < ArrayDim; ++Index)
    {
        const SIZE_T Step = static_cast<SIZE_T>(Index * ElementSize);
        SetPropertyValue(static_cast<uint8*>(Destination) + Step,
                         GetPropertyValue(static_cast<const uint8*>(Source) + Step));
    }
}

void UBoolProperty::CopyCompleteValueToScriptVM(void* Destination, const void* Source) const
{
    for (int32 Index = 0; Index < ArrayDim; ++Index)
    {
        // The two sides advance differently: with 4-byte elements, index 2 is read from source
        // byte 8 but written to the third bool.
        static_cast<bool*>(Destination)[Index] =
            GetPropertyValue(static_cast<const uint8*>(Source) + static_cast<SIZE_T>(Index * ElementSize));
    }
}

UObjectProperty::UObjectProperty(EPropertyFlags InPropertyFlags, int32 InOffset, int32 InArrayDim,
                                 FName InRepNotifyFunc, UClass* InPropertyClass)
    : UProperty(InPropertyFlags, InOffset, InArrayDim, InRepNotifyFunc), PropertyClass(InPropertyClass)
{
    ElementSize = sizeof(UObject*);
    bPlainOldData = true;
}

void UObjectProperty::EmitReferenceOffsets(std::vector<int32>& Offsets, int32 BaseOffset) const
{
    for (int32 Index = 0; Index < ArrayDim; ++Index)
    {
        Offsets.push_back(BaseOffset + Offset + Index * ElementSize);
    }
}

// The class of classes becomes the base's PropertyClass; MetaClass holds the narrower limit on
// which classes may be stored.
UClassProperty::UClassProperty(EPropertyFlags InPropertyFlags, int32 InOffset, int32 InArrayDim, FName InRepNotifyFunc,
                               UClass* InMetaClass, UClass* InClassOfClasses)
    : UObjectProperty(InPropertyFlags, InOffset, InArrayDim, InRepNotifyFunc, InClassOfClasses), MetaClass(InMetaClass)
{}

UStructProperty::UStructProperty(EPropertyFlags InPropertyFlags, int32 InOffset, int32 InArrayDim,
                                 FName InRepNotifyFunc, UScriptStruct* InStruct)
    : UProperty(InPropertyFlags, InOffset, InArrayDim, InRepNotifyFunc), Struct(InStruct)
{
    // Size and plainness are read once, so the structure must be non-null and its layout final by
    // now.
    ElementSize = Struct->GetStructureSize();
    bPlainOldData = Struct->IsPlainOldData();
}

void UStructProperty::CopyCompleteValue(void* Destination, const void* Source) const
{
    for (int32 Index = 0; Index < ArrayDim; ++Index)
    {
        const SIZE_T Step = static_cast<SIZE_T>(Index * ElementSize);
        // Each element goes through the structure's own copy, since it need not be plain bytes.
        Struct->CopyScriptStruct(static_cast<uint8*>(Destination) + Step, static_cast<const uint8*>(Source) + Step);
    }
}

void UStructProperty::EmitReferenceOffsets(std::vector<int32>& Offsets, int32 BaseOffset) const
{
    for (int32 Index = 0; Index < ArrayDim; ++Index)
    {
        for (const int32 Inner : Struct->GetReferenceOffsets())
        {
            // Inner offsets count from the start of one structure. With base 0, offset 32, 24-byte
            // elements and an inner reference at 8, two elements give 40 and 64.
            Offsets.push_back(BaseOffset + Offset + Index * ElementSize + Inner);
        }
    }
}
