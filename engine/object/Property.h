#pragma once

#include "object/Class.h"

#include <cstring>

class UScriptStruct;

// A reflected data member of a class, a structure or a function's parameters.
class UProperty : public UField
{
    DECLARE_REFLECTED_CLASS(UProperty, UField)
public:
    UProperty() = default;
    UProperty(EPropertyFlags InPropertyFlags, int32 InOffset, int32 InArrayDim, FName InRepNotifyFunc);

    int32 GetOffset() const { return Offset; }
    int32 GetSize() const { return ElementSize * ArrayDim; }
    // The value may be copied byte for byte.
    bool IsPlainOldData() const { return bPlainOldData; }
    bool HasAnyPropertyFlags(EPropertyFlags Flags) const { return (PropertyFlags & Flags) != CPF_None; }

    template <class T = void>
    T* ContainerPtrToValuePtr(void* Container, int32 ArrayIndex = 0) const
    {
        return reinterpret_cast<T*>(static_cast<uint8*>(Container) + Offset + ArrayIndex * ElementSize);
    }
    template <class T = void>
    const T* ContainerPtrToValuePtr(const void* Container, int32 ArrayIndex = 0) const
    {
        return reinterpret_cast<const T*>(static_cast<const uint8*>(Container) + Offset + ArrayIndex * ElementSize);
    }

    // Settles the element size once the types the property names exist.
    virtual void LinkInternal() {}
    // Copies every element of the value at Source to Destination.
    virtual void CopyCompleteValue(void* Destination, const void* Source) const
    {
        std::memcpy(Destination, Source, static_cast<size_t>(GetSize()));
    }
    // The same into a local of the script frame, which holds a boolean as
    // a whole bool whatever the property's own layout.
    virtual void CopyCompleteValueToScriptVM(void* Destination, const void* Source) const
    {
        CopyCompleteValue(Destination, Source);
    }
    // Adds the offsets, from BaseOffset, of the object references the value holds.
    virtual void EmitReferenceOffsets(std::vector<int32>& Offsets, int32 BaseOffset) const;

    EPropertyFlags PropertyFlags = CPF_None;
    int32 ArrayDim = 1;
    int32 ElementSize = 0;
    FName RepNotifyFunc;
    UProperty* PropertyLinkNext = nullptr;

protected:
    int32 Offset = 0;
    bool bPlainOldData = false;
};

class UFloatProperty : public UProperty
{
    DECLARE_REFLECTED_CLASS(UFloatProperty, UProperty)
public:
    UFloatProperty() = default;
    UFloatProperty(EPropertyFlags InPropertyFlags, int32 InOffset, int32 InArrayDim, FName InRepNotifyFunc);

    float GetPropertyValue_InContainer(const void* Container, int32 ArrayIndex = 0) const
    {
        return *ContainerPtrToValuePtr<float>(Container, ArrayIndex);
    }
    void SetPropertyValue_InContainer(void* Container, float Value, int32 ArrayIndex = 0) const
    {
        *ContainerPtrToValuePtr<float>(Container, ArrayIndex) = Value;
    }
};

class UIntProperty : public UProperty
{
    DECLARE_REFLECTED_CLASS(UIntProperty, UProperty)
public:
    UIntProperty() = default;
    UIntProperty(EPropertyFlags InPropertyFlags, int32 InOffset, int32 InArrayDim, FName InRepNotifyFunc);

    int32 GetPropertyValue_InContainer(const void* Container, int32 ArrayIndex = 0) const
    {
        return *ContainerPtrToValuePtr<int32>(Container, ArrayIndex);
    }
    void SetPropertyValue_InContainer(void* Container, int32 Value, int32 ArrayIndex = 0) const
    {
        *ContainerPtrToValuePtr<int32>(Container, ArrayIndex) = Value;
    }
};

// A boolean held either as a whole bool or as one bit of a bit-field word;
// either way the property addresses it as a byte offset and a mask.
class UBoolProperty : public UProperty
{
    DECLARE_REFLECTED_CLASS(UBoolProperty, UProperty)
public:
    UBoolProperty() = default;
    UBoolProperty(EPropertyFlags InPropertyFlags, int32 InArrayDim, FName InRepNotifyFunc, uint32 InElementSize,
                  bool bInNativeBool);

    // Finds the flag by running its setter on a zero-filled block of the
    // owner's size: the first non-zero byte gives the offset and the mask.
    void ProbeLayout(SIZE_T SizeOfOuter, void (*SetBit)(void*));

    bool IsNativeBool() const { return bNativeBool; }
    uint8 GetByteOffset() const { return ByteOffset; }
    uint8 GetByteMask() const { return ByteMask; }
    uint8 GetFieldMask() const { return FieldMask; }

    bool GetPropertyValue(const void* ValueAddress) const
    {
        return (static_cast<const uint8*>(ValueAddress)[ByteOffset] & FieldMask) != 0;
    }
    void SetPropertyValue(void* ValueAddress, bool bValue) const
    {
        uint8& Byte = static_cast<uint8*>(ValueAddress)[ByteOffset];
        Byte = static_cast<uint8>((Byte & ~FieldMask) | (bValue ? ByteMask : 0));
    }
    bool GetPropertyValue_InContainer(const void* Container, int32 ArrayIndex = 0) const
    {
        return GetPropertyValue(ContainerPtrToValuePtr(Container, ArrayIndex));
    }
    void SetPropertyValue_InContainer(void* Container, bool bValue, int32 ArrayIndex = 0) const
    {
        SetPropertyValue(ContainerPtrToValuePtr(Container, ArrayIndex), bValue);
    }

    void CopyCompleteValue(void* Destination, const void* Source) const override;
    void CopyCompleteValueToScriptVM(void* Destination, const void* Source) const override;

private:
    bool bNativeBool = false;
    uint8 ByteOffset = 0;
    uint8 ByteMask = 1;
    uint8 FieldMask = 1;
};

class UObjectProperty : public UProperty
{
    DECLARE_REFLECTED_CLASS(UObjectProperty, UProperty)
public:
    UObjectProperty() = default;
    UObjectProperty(EPropertyFlags InPropertyFlags, int32 InOffset, int32 InArrayDim, FName InRepNotifyFunc,
                    UClass* InPropertyClass);

    UObject* GetObjectPropertyValue_InContainer(const void* Container, int32 ArrayIndex = 0) const
    {
        return *ContainerPtrToValuePtr<UObject*>(Container, ArrayIndex);
    }
    void SetObjectPropertyValue_InContainer(void* Container, UObject* Value, int32 ArrayIndex = 0) const
    {
        *ContainerPtrToValuePtr<UObject*>(Container, ArrayIndex) = Value;
    }

    void EmitReferenceOffsets(std::vector<int32>& Offsets, int32 BaseOffset) const override;

    // The class every referenced object is of.
    UClass* PropertyClass = nullptr;
};

// A reference to a class: its class is the class of class objects, and the
// referenced class is the meta-class or derives from it.
class UClassProperty : public UObjectProperty
{
    DECLARE_REFLECTED_CLASS(UClassProperty, UObjectProperty)
public:
    UClassProperty() = default;
    UClassProperty(EPropertyFlags InPropertyFlags, int32 InOffset, int32 InArrayDim, FName InRepNotifyFunc,
                   UClass* InMetaClass, UClass* InClassOfClasses);

    UClass* MetaClass = nullptr;
};

class UStructProperty : public UProperty
{
    DECLARE_REFLECTED_CLASS(UStructProperty, UProperty)
public:
    UStructProperty() = default;
    UStructProperty(EPropertyFlags InPropertyFlags, int32 InOffset, int32 InArrayDim, FName InRepNotifyFunc,
                    UScriptStruct* InStruct);

    void CopyCompleteValue(void* Destination, const void* Source) const override;
    void EmitReferenceOffsets(std::vector<int32>& Offsets, int32 BaseOffset) const override;

    UScriptStruct* Struct = nullptr;
};
