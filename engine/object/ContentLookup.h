#pragma once

// Loading content by path: "/Game/A/B/Name.Object" names the object Object
// of the package "/Game/A/B/Name". An object already in memory answers at
// once; any other path is handed to the content provider, which loads the
// package that holds it, on demand and once.

#include "core/String.h"
#include "object/Class.h"

// The flags of a load. The engine defines none of its own: a content
// provider receives what the caller passed.
inline constexpr uint32 LOAD_None = 0;

// What the content area registers at start-up, before the class default
// objects are made.
class IContentProvider
{
public:
    virtual ~IContentProvider() = default;

    // Loads the package that holds the object at PathName, unless it is
    // loaded already, and returns that object; null when the package or the
    // object is not there. The path is as the caller gave it: refusing one
    // that would reach outside the content is the provider's. Filename, when
    // given, is the caller's file for the package.
    virtual UObject* LoadPackageAndFind(const FString& PathName, const TCHAR* Filename, uint32 LoadFlags) = 0;
};

// Null: no provider, and a path that is not in memory loads nothing.
// Either may be called from any thread.
void SetContentProvider(IContentProvider* Provider);
IContentProvider* GetContentProvider();

// The object at the path, of Class or a class derived from it (of any class
// when Class is empty): found in memory, else loaded; null when there is
// none, or it is of another class. With an outer, Name is a path inside it.
UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename = nullptr,
                          uint32 LoadFlags = LOAD_None);
// The class at the path when it is BaseClass or derives from it (any class
// when BaseClass is empty), else null.
UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename = nullptr,
                        uint32 LoadFlags = LOAD_None);

template <class T>
T* LoadObject(UObject* Outer, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = LOAD_None)
{
    return static_cast<T*>(StaticLoadObject(T::GetOrRegisterClass(), Outer, Name, Filename, LoadFlags));
}

template <class T>
UClass* LoadClass(UObject* Outer, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = LOAD_None)
{
    return StaticLoadClass(T::GetOrRegisterClass(), Outer, Name, Filename, LoadFlags);
}
