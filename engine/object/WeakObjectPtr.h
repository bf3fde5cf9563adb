#pragma once

#include "core/CoreTypes.h"
#include "object/ObjectArray.h"

class UObject;

// A slot of the global object array and the serial number of the object
// that held it: once that object is gone, or marked for destruction, the
// pointer reads null, never a later occupant of the slot. Serial numbers
// start at 1, so an all-zero pointer (as in zero-filled memory) is empty.
struct FWeakObjectPtr
{
    FWeakObjectPtr() = default;
    FWeakObjectPtr(const UObject* Object) { *this = Object; }
    FWeakObjectPtr& operator=(const UObject* Object);

    // Inline, as bound input resolves its object twice for every call.
    UObject* Get() const { return Engine::Detail::FUObjectArray::Get().FindLive(ObjectIndex, ObjectSerialNumber); }
    bool IsValid() const { return Get() != nullptr; }
    void Reset()
    {
        ObjectIndex = 0;
        ObjectSerialNumber = 0;
    }

    bool operator==(const FWeakObjectPtr& Other) const
    {
        return ObjectIndex == Other.ObjectIndex && ObjectSerialNumber == Other.ObjectSerialNumber;
    }

    int32 ObjectIndex = 0;
    int32 ObjectSerialNumber = 0;
};

template <class T>
class TWeakObjectPtr
{
public:
    TWeakObjectPtr() = default;
    TWeakObjectPtr(const T* Object) : Pointer(Object) {}
    TWeakObjectPtr& operator=(const T* Object)
    {
        Pointer = Object;
        return *this;
    }

    T* Get() const { return static_cast<T*>(Pointer.Get()); }
    T* operator->() const { return Get(); }
    bool IsValid() const { return Pointer.IsValid(); }
    void Reset() { Pointer.Reset(); }
    explicit operator bool() const { return IsValid(); }
    bool operator==(const TWeakObjectPtr& Other) const { return Pointer == Other.Pointer; }

private:
    FWeakObjectPtr Pointer;
};
