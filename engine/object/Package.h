#pragma once

#include "object/Object.h"

#include <array>

// The outermost object: every other object lies in one, through its outers.
class UPackage : public UObject
{
    DECLARE_REFLECTED_CLASS(UPackage, UObject)
public:
    UPackage() = default;

    EPackageFlags GetPackageFlags() const { return PackageFlags; }
    void SetPackageFlags(EPackageFlags Flags) { PackageFlags |= Flags; }
    bool HasAnyPackageFlags(EPackageFlags Flags) const { return (PackageFlags & Flags) != PKG_None; }

    // 128 bits that identify the package's compiled form.
    std::array<uint32, 4> Guid{};

private:
    EPackageFlags PackageFlags = PKG_None;
};

UPackage* FindPackage(const FString& PackageName);
// The package of that name, made when there is none yet.
UPackage* CreatePackage(const FString& PackageName);
// "/Engine/Transient": the outer of objects made without one.
UPackage* GetTransientPackage();
