/*
 * Loads a package the first time a path into it is asked for, and answers later requests from what
 * is in memory. LoadPackageAndFind checks the path, LoadPackage consults States, ReadPackage has
 * the file parsed and its objects made by FPackageReader, and the object is then looked up by its
 * full path. States is marked before the reading starts, because reading one package can ask this
 * loader for another. The objects of a package that succeeds go to Held, which keeps them alive
 * through collections.
 */
#include "content/ContentLoader.h"

#include "content/ContentFiles.h"
#include "content/ContentLog.h"
#include "content/PackageReader.h"
#include "object/GCObject.h"
#include "object/GarbageCollection.h"
#include "object/UObjectGlobals.h"

using namespace Engine::Detail;

namespace Engine::Detail
{
// What loaded packages hold, reported at every collection.
class FHeldContent final : public FGCObject
{
public:
    // Nothing is checked for duplicates: a package reaches this once, since States lets it be read
    // only once.
    void Add(const std::vector<UObject*>& Objects) { Held.insert(Held.end(), Objects.begin(), Objects.end()); }
    void AddReferencedObjects(FReferenceCollector& Collector) override { Collector.AddReferencedObjects(Held); }
    FString GetReferencerName() const override { return FString(TEXT("FContentLoader")); }

private:
    std::vector<UObject*> Held;
};
} // namespace Engine::Detail

FContentLoader::FContentLoader(FString InContentDir) : ContentDir(std::move(InContentDir)) {}

// Defined here, where FHeldContent is complete; the header only declares it, and the unique_ptr
// needs the full type to delete it.
FContentLoader::~FContentLoader() = default;

UObject* FContentLoader::LoadPackageAndFind(const FString& PathName, const TCHAR*, uint32)
{
    if (!PathName.StartsWith(FString(GameContentRoot), false))
    {
        return nullptr;
    }
    if (IsRefused(PathName))
    {
        return nullptr;
    }
    // A package that loads may still lack the named object, so the result of the lookup can be
    // null even then.
    return LoadPackage(PackageNameOf(PathName), PathName) ? FindObjectByPath(PathName) : nullptr;
}

bool FContentLoader::IsRefused(const FString& PathName)
{
    const std::optional<FString> Fault = WhyNotAContentPath(PathName);
    // insert reports true only for a path not seen before, so a repeated request is refused again
    // but not logged again.
    if (Fault && RefusedPaths.insert(PathName.Str()).second)
    {
        UE_LOG(LogContent, Error, TEXT("Content path %s refused: it %s, so it cannot name a file inside %s"), *PathName,
               **Fault, *ContentDir);
    }
    return Fault.has_value();
}

bool FContentLoader::LoadPackage(const FString& PackageName, const FString& RequestedPath)
{
    if (const auto Known = States.find(PackageName.Str()); Known != States.end())
    {
        // Loading and Failed both answer false. A request that comes back to a package still being
        // read therefore ends here instead of reading its file again without end.
        return Known->second == EPackageState::Loaded;
    }
    States[PackageName.Str()] = EPackageState::Loading;
    const bool bLoaded = ReadPackage(PackageName, RequestedPath);
    // The entry is looked up anew: packages loaded during ReadPackage add entries, and a rehash
    // would invalidate an iterator kept from before.
    States[PackageName.Str()] = bLoaded ? EPackageState::Loaded : EPackageState::Failed;
    return bLoaded;
}

bool FContentLoader::IsLoading(const FString& PackageName) const
{
    const auto Known = States.find(PackageName.Str());
    return Known != States.end() && Known->second == EPackageState::Loading;
}

bool FContentLoader::ReadPackage(const FString& PackageName, const FString& RequestedPath)
{
    const FString RelativeFile = PackageFileOf(PackageName);
    const FString File = ContentDir + RelativeFile;
    FString Fault;
    std::string Text;
    switch (ReadWholeFile(File, Text, Fault))
    {
    case EReadFileResult::Missing:
        UE_LOG(LogContent, Log, TEXT("No package file %s for %s"), *File, *RequestedPath);
        return false;
    case EReadFileResult::Failed:
        UE_LOG(LogContent, Error, TEXT("%s: %s; the package %s does not load"), *File, *Fault, *PackageName);
        return false;
    case EReadFileResult::Read: break;
    }
    try
    {
        const FJsonDocument Document(File, Text);
        // Every reader takes a fresh number, also when its package then fails, so no two readers
        // of this loader share one until the counter wraps.
        FPackageReader Reader(*this, PackageName, FolderOf(RelativeFile), Document, NextStagingNumber++);
        const std::vector<UObject*> Objects = Reader.Read();
        if (!Held)
        {
            Held = std::make_unique<FHeldContent>();
        }
        // Reached only when Read has returned without a fault, so objects of a failed package are
        // never added here.
        Held->Add(Objects);
        UE_LOG(LogContent, Log, TEXT("Loaded %s from %s: %d objects"), *PackageName, *File,
               static_cast<int32>(Objects.size()));
        return true;
    }
    catch (const FContentFault& Failure)
    {
        // A package loaded in the course of this one passes through its own ReadPackage, so its
        // fault is caught and logged there, and this one only gets null for the reference.
        UE_LOG(LogContent, Error, TEXT("%s"), *Failure.Message);
        return false;
    }
}
