#pragma once

#include "core/Memory.h"
#include "core/String.h"
#include "object/Class.h"
#include "object/ObjectInitializer.h"
#include "object/Package.h"

#include <functional>
#include <vector>

namespace Engine::Detail
{
[[noreturn]] void ReportNewObjectOfWrongClass(const UClass* Class, const UClass* Wanted);

// The engine's own objects whose constructors take arguments (classes,
// functions, properties, packages): zero-filled memory, then the
// constructor under an initializer that holds the record.
template <class T, class... TArgs>
T* ConstructEngineObject(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags, TArgs&&... Args)
{
    void* const Memory = FMemory::Malloc(sizeof(T), alignof(T));
    FMemory::Memzero(Memory, sizeof(T));
    FObjectInitializer Initializer(Memory, Class, Outer, Name, Flags);
    return new (Memory) T(std::forward<TArgs>(Args)...);
}
} // namespace Engine::Detail

// Makes an object of Class in Outer: zero-filled memory of the class's size,
// then the class's constructor callback under a new current initializer. A
// None name becomes the class name and a number; an empty outer is the
// transient package. Fatal for an abstract class or a name already taken.
UObject* StaticConstructObject(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags);

template <class T>
T* NewObject(UObject* Outer, UClass* Class, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags)
{
    if (Class && !Class->IsChildOf(T::GetOrRegisterClass()))
    {
        Engine::Detail::ReportNewObjectOfWrongClass(Class, T::GetOrRegisterClass());
    }
    return static_cast<T*>(StaticConstructObject(Class, Outer, Name, Flags));
}

template <class T>
T* NewObject(UObject* Outer = nullptr, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags)
{
    return static_cast<T*>(StaticConstructObject(T::GetOrRegisterClass(), Outer, Name, Flags));
}

// The object of that name directly in Outer, of Class or derived (any class
// when Class is empty), or null.
UObject* StaticFindObject(UClass* Class, const UObject* Outer, FName Name);
// An object by path, "/Package.Object" with '.' or ':' before each
// subobject, or null.
UObject* FindObjectByPath(const FString& PathName);
template <class T>
T* FindObject(const FString& PathName)
{
    return Cast<T>(FindObjectByPath(PathName));
}

// The class registered under that name (without prefix), or null.
UClass* FindClassByName(FName ClassName);

void ForEachObjectOfClass(const UClass* Class, const std::function<void(UObject*)>& Visit);
std::vector<UObject*> GetObjectsWithOuter(const UObject* Outer);
