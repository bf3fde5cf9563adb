/*
 * Finds packages by name among objects without an outer, and creates them on demand.
 */
#include "object/Package.h"

#include "object/ObjectArray.h"
#include "object/UObjectGlobals.h"

UPackage* FindPackage(const FString& PackageName)
{
    return Cast<UPackage>(Engine::Detail::ObjectHash::Find(nullptr, FName(PackageName)));
}

UPackage* CreatePackage(const FString& PackageName)
{
    // Held across both the search and the construction, so two threads asking for the same name
    // cannot both miss and make it twice.
    std::lock_guard Guard(Engine::Detail::FUObjectArray::Get().GetLock());
    if (UPackage* const Existing = FindPackage(PackageName))
    {
        return Existing;
    }
    return Engine::Detail::ConstructEngineObject<UPackage>(UPackage::GetOrRegisterClass(), nullptr, FName(PackageName),
                                                           RF_Public | RF_Standalone);
}

UPackage* GetTransientPackage()
{
    // The static runs this setup once, even with concurrent first calls; the package is rooted
    // because the pointer is kept for good.
    static UPackage* const TransientPackage = [] {
        UPackage* const Package = CreatePackage(FString(TEXT("/Engine/Transient")));
        Package->SetFlags(RF_Transient);
        Package->AddToRoot();
        return Package;
    }();
    return TransientPackage;
}
