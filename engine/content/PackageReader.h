#pragma once

// Reads one package file into its objects. They are made in a staging
// package of their own and moved into the package itself only once the
// whole file has loaded: a fault discards them, and nothing half-made is
// ever found by its path, not even by another package that loads meanwhile
// and refers back.

#include "content/JsonField.h"
#include "object/Package.h"

#include <vector>

class FContentLoader;

namespace Engine::Detail
{
class FPackageReader
{
public:
    FPackageReader(FContentLoader& InLoader, FString InPackageName, FString InPackageFolder,
                   const FJsonDocument& InDocument, uint32 StagingNumber);

    // Every object the file holds, now in the package. Throws FContentFault.
    std::vector<UObject*> Read();

    // Where the kinds' readers make their objects.
    UPackage* GetStaging() const { return Staging; }
    // The object the field's content path names (a string): one made above
    // in this file, one in memory, or one that loads now. Of Class or a class
    // derived from it, when Class is given.
    UObject* ResolveObject(const FJsonField& Field, const UClass* Class) const;
    // The class the field's path names, BaseClass or derived when given.
    UClass* ResolveClass(const FJsonField& Field, const UClass* BaseClass) const;
    // The full path of the file that the field names beside the package file.
    FString FileBeside(const FJsonField& Field) const;

private:
    void MakeObject(const FJsonField& Entry);
    FName ReadName(const FJsonField& Entry, bool bIsClass) const;
    UObject* FindReferenced(const FJsonField& Field, const FString& Path) const;
    std::vector<UObject*> Publish() const;
    void Discard() const;

    FContentLoader& Loader;
    FString PackageName;
    // Relative to the content folder, ending in '/' (empty at its top).
    FString PackageFolder;
    const FJsonDocument& Document;
    FString StagingName;
    UPackage* Staging = nullptr;
    std::vector<FName> Names;
};

// The kinds' readers: each makes the entry's object, named Name, in the
// reader's staging package.
UObject* ReadTexture(const FPackageReader& Reader, const FJsonField& Entry, FName Name);
UObject* ReadSound(const FPackageReader& Reader, const FJsonField& Entry, FName Name);
UObject* ReadMontage(const FPackageReader& Reader, const FJsonField& Entry, FName Name);
UObject* ReadSkeletalMesh(const FPackageReader& Reader, const FJsonField& Entry, FName Name);
UObject* ReadContentClass(const FPackageReader& Reader, const FJsonField& Entry, FName Name);
UObject* ReadLevel(const FPackageReader& Reader, const FJsonField& Entry, FName Name);
} // namespace Engine::Detail
