#pragma once

#include "object/Class.h"

// A class reference limited to T and classes derived from it: it holds any
// class, and reads as null while the class it holds is not one of those.
template <class T>
class TSubclassOf
{
public:
    TSubclassOf() = default;
    TSubclassOf(UClass* From) : Class(From) {}
    TSubclassOf& operator=(UClass* From)
    {
        Class = From;
        return *this;
    }

    UClass* Get() const { return Class && Class->IsChildOf(T::GetOrRegisterClass()) ? Class : nullptr; }
    UClass* operator*() const { return Get(); }
    UClass* operator->() const { return Get(); }
    operator UClass*() const { return Get(); }

private:
    UClass* Class = nullptr;
};
