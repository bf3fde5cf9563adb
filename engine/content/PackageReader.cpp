/*
 * Turns a parsed package document into live objects, entry by entry in file order. Each entry's
 * kind picks a reader function from a table, and that function makes the object in the staging
 * package, with ResolveObject, ResolveClass and FileBeside there to turn its fields into objects,
 * classes and file paths. A reference is looked up in staging when it names this package,
 * otherwise in memory, and the loader is asked last. Read() ends either in Publish(), which moves
 * the objects to the real package, or in Discard() and the fault thrown on.
 */
#include "content/PackageReader.h"

#include "content/ContentFiles.h"
#include "content/ContentLoader.h"
#include "object/UObjectGlobals.h"

#include <algorithm>
#include <array>

using namespace Engine::Detail;

namespace
{
using FKindReader = UObject* (*)(const FPackageReader&, const FJsonField&, FName);

struct FKind
{
    const char* Name;
    FKindReader Read;
};

// A new row needs the array's size raised with it: a size larger than the rows would leave an
// entry whose Name and Read are null.
constexpr std::array<FKind, 6> Kinds{{
    {"Texture2D", &ReadTexture},
    {"SoundBase", &ReadSound},
    {"AnimMontage", &ReadMontage},
    {"SkeletalMesh", &ReadSkeletalMesh},
    {"Class", &ReadContentClass},
    {"Level", &ReadLevel},
}};

FString KindNames()
{
    FString Names;
    for (const FKind& Kind : Kinds)
    {
        Names += FString(Names.IsEmpty() ? TEXT("") : TEXT(", ")) + FString(std::string_view(Kind.Name));
    }
    return Names;
}

const FString DefaultObjectPrefix(TEXT("Default__"));
} // namespace

// With StagingNumber 7, package "/Game/Town" is staged as "/Engine/Loading/7/Game/Town".
// StagingName is built from the member PackageName, not the moved-from parameter, so PackageName
// must stay declared before it. The document is held by reference and must outlive the reader.
FPackageReader::FPackageReader(FContentLoader& InLoader, FString InPackageName, FString InPackageFolder,
                               const FJsonDocument& InDocument, uint32 StagingNumber)
    : Loader(InLoader), PackageName(std::move(InPackageName)), PackageFolder(std::move(InPackageFolder)),
      Document(InDocument), StagingName(FString::Printf(TEXT("/Engine/Loading/%u"), StagingNumber) + PackageName)
{}

std::vector<UObject*> FPackageReader::Read()
{
    const FJsonField Root = FJsonField::RootOf(Document);
    Root.AllowOnly({"Objects"}, TEXT("a package file"));
    const std::vector<FJsonField> Entries = Root.Member("Objects").Elements();
    // Created only after the root has been checked, so a fault up there leaves nothing to discard.
    Staging = CreatePackage(StagingName);
    try
    {
        for (const FJsonField& Entry : Entries)
        {
            MakeObject(Entry);
        }
    }
    catch (const FContentFault&)
    {
        Discard();
        throw;
    }
    return Publish();
}

void FPackageReader::MakeObject(const FJsonField& Entry)
{
    const FJsonField KindField = Entry.Member("Kind");
    const FString KindName = KindField.AsString();
    const auto Kind = std::find_if(Kinds.begin(), Kinds.end(),
                                   [&](const FKind& Each) { return FString(std::string_view(Each.Name)) == KindName; });
    if (Kind == Kinds.end())
    {
        // The code below dereferences Kind, so it relies on Fail throwing and not returning.
        KindField.Fail(FString(TEXT("\"")) + KindName + TEXT("\" is not a kind of content; the kinds are ") +
                       KindNames());
    }
    const FName Name = ReadName(Entry, Kind->Read == &ReadContentClass);
    Kind->Read(*this, Entry, Name);
    // Recorded after the object is made, so ReadName compares an entry with the ones before it and
    // not with itself.
    Names.push_back(Name);
}

// A class's default object takes the name "Default__" and the class's.
FName FPackageReader::ReadName(const FJsonField& Entry, bool bIsClass) const
{
    const FJsonField Field = Entry.Member("Name");
    const FName Name = Field.AsObjectName();
    const FString Text = Name.ToString();
    if (Text.StartsWith(DefaultObjectPrefix))
    {
        Field.Fail(FString(TEXT("names starting with ")) + DefaultObjectPrefix + TEXT(" are the engine's"));
    }
    // Earlier entries are still in staging, where the lookup in the real package below would not
    // find them.
    if (std::find(Names.begin(), Names.end(), Name) != Names.end())
    {
        Field.Fail(FString(TEXT("an object named ")) + Text + TEXT(" is already in this file"));
    }
    // A null package means that nothing can be taken yet. A class needs two free names: "Door"
    // also claims "Default__Door".
    const UPackage* const Package = FindPackage(PackageName);
    const bool bTaken =
        Package && (StaticFindObject(nullptr, Package, Name) ||
                    (bIsClass && StaticFindObject(nullptr, Package, FName(DefaultObjectPrefix + Text))));
    if (bTaken)
    {
        Field.Fail(FString(TEXT("an object named ")) + Text + TEXT(" is in memory in ") + PackageName +
                   TEXT(" already"));
    }
    return Name;
}

UObject* FPackageReader::FindReferenced(const FJsonField& Field, const FString& Path) const
{
    const FString Package = PackageNameOf(Path);
    if (Path.Len() == Package.Len())
    {
        Field.Fail(Path + TEXT(" names a package, not an object in one"));
    }
    if (Package == PackageName)
    {
        // Only the package part is swapped: "/Game/Town.Door" is looked up as
        // "/Engine/Loading/7/Game/Town.Door".
        UObject* const Above = FindObjectByPath(StagingName + Path.Mid(Package.Len()));
        if (!Above)
        {
            Field.Fail(FString(TEXT("refers to ")) + Path +
                       TEXT(", which is not above it in its own package file: an object may refer only to the "
                            "objects before it there"));
        }
        return Above;
    }
    if (UObject* const InMemory = FindObjectByPath(Path))
    {
        return InMemory;
    }
    // Without this check, two packages that refer to each other would each ask the loader for the
    // other without end.
    if (Loader.IsLoading(Package))
    {
        Field.Fail(FString(TEXT("refers to ")) + Path +
                   TEXT(", whose package is still loading: packages may not refer to each other in a circle"));
    }
    return Loader.LoadPackageAndFind(Path, nullptr, LOAD_None);
}

UObject* FPackageReader::ResolveObject(const FJsonField& Field, const UClass* Class) const
{
    const FString Path = Field.AsString();
    UObject* const Found = FindReferenced(Field, Path);
    if (!Found)
    {
        Field.Fail(FString(TEXT("refers to ")) + Path + TEXT(", which does not exist"));
    }
    if (Class && !Found->IsA(Class))
    {
        Field.Fail(Path + TEXT(" is a ") + Found->GetClass()->GetName() + TEXT(", not a ") + Class->GetName());
    }
    return Found;
}

UClass* FPackageReader::ResolveClass(const FJsonField& Field, const UClass* BaseClass) const
{
    // The cast holds because ResolveObject has already checked that the object is itself a UClass.
    UClass* const Class = static_cast<UClass*>(ResolveObject(Field, UClass::GetOrRegisterClass()));
    if (BaseClass && !Class->IsChildOf(BaseClass))
    {
        Field.Fail(Field.AsString() + TEXT(" is not a class derived from ") + BaseClass->GetName());
    }
    return Class;
}

FString FPackageReader::FileBeside(const FJsonField& Field) const
{
    const FString Name = Field.AsString();
    if (const std::optional<FString> Fault = WhyNotAPlainRelativePath(Name))
    {
        Field.Fail(FString(TEXT("\"")) + Name + TEXT("\" cannot name a file beside the package file: it ") + *Fault);
    }
    return Loader.GetContentDir() + PackageFolder + Name;
}

std::vector<UObject*> FPackageReader::Publish() const
{
    UPackage* const Package = CreatePackage(PackageName);
    // Taken as a list before the loop, which changes the very outers that the query goes by.
    // ReadName has already refused names that were in use in the target package.
    std::vector<UObject*> Objects = GetObjectsWithOuter(Staging);
    for (UObject* const Object : Objects)
    {
        FObjectAccess::SetNameAndOuter(Object, Object->GetFName(), Package);
    }
    return Objects;
}

void FPackageReader::Discard() const
{
    // Objects are only marked here, not deleted.
    for (UObject* const Object : GetObjectsWithOuter(Staging))
    {
        Object->MarkPendingKill();
    }
}
