/*
 * Resolves object and class paths by searching memory first and then asking the registered
 * provider, and filters the result by the requested class.
 */
#include "object/ContentLookup.h"

#include "object/UObjectGlobals.h"

#include <atomic>

namespace
{
std::atomic<IContentProvider*> GContentProvider{nullptr};

FString FullPath(const UObject* Outer, const TCHAR* Name)
{
    return Outer ? Outer->GetPathName() + TEXT(".") + Name : FString(Name);
}
} // namespace

void SetContentProvider(IContentProvider* Provider)
{
    // The release store pairs with the acquire load below, so a thread that sees the pointer also
    // sees the provider's setup done before this call.
    GContentProvider.store(Provider, std::memory_order_release);
}

IContentProvider* GetContentProvider()
{
    return GContentProvider.load(std::memory_order_acquire);
}

UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename, uint32 LoadFlags)
{
    const FString PathName = FullPath(InOuter, Name);
    UObject* Found = FindObjectByPath(PathName);
    if (!Found)
    {
        if (IContentProvider* const Provider = GetContentProvider())
        {
            Found = Provider->LoadPackageAndFind(PathName, Filename, LoadFlags);
        }
    }
    // An object of the wrong class found in memory gives null here without the provider being
    // asked.
    return Found && (!Class || Found->IsA(Class)) ? Found : nullptr;
}

UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename, uint32 LoadFlags)
{
    // The cast holds because the lookup returns only UClass objects or null.
    UClass* const Class =
        static_cast<UClass*>(StaticLoadObject(UClass::GetOrRegisterClass(), InOuter, Name, Filename, LoadFlags));
    return Class && (!BaseClass || Class->IsChildOf(BaseClass)) ? Class : nullptr;
}
