/*
 * Gathers the classes that static initialisers hand in and turns them into named, linked classes
 * with default objects. AddClassRecord and AddDeferredConstruction only fill lists;
 * ProcessNewlyLoadedUObjects drains them later, from a start-up step. Registering a class creates
 * its object and queues it, completing it adds the name, package and inherited flags, and the
 * deferred builds follow. The lists are shared state without a lock, and each drain allows for
 * work that is added while it runs.
 */
#include "object/Registration.h"

#include "core/StartupPhases.h"
#include "object/Class.h"
#include "object/ClassDefaultFeedback.h"
#include "object/GarbageCollection.h"
#include "object/ObjectArray.h"
#include "object/ObjectLog.h"
#include "object/Package.h"
#include "object/RegistrationDetail.h"
#include "object/UObjectGlobals.h"

#include <map>

using namespace Engine::Detail;

namespace
{
struct FClassRecordEntry
{
    FClassRecord* Record;
    FName NameWithPrefix;
};

struct FDeferredConstruction
{
    UClass* (*Build)();
};

// Keeps the text pointers as they were given, so both strings must stay valid until the class is
// completed.
struct FPendingRegistration
{
    UClass* Class;
    const TCHAR* PackageName;
    const TCHAR* Name;
};

// Made on first use: static initialisers of any unit fill them before main.
// Never destroyed.
struct FRegistrationLists
{
    std::vector<FClassRecordEntry> ClassRecords;
    std::vector<FDeferredConstruction> DeferredConstructions;
    std::vector<FPendingRegistration> PendingRegistrations;
    // Unlike the other lists, this one is never drained, so the names can still be asked for after
    // start-up.
    std::map<std::u16string, std::vector<FString>> CompiledInObjectNames;

    static FRegistrationLists& Get()
    {
        static FRegistrationLists* const Lists = new FRegistrationLists();
        return *Lists;
    }
};

// Leaves the queue alone: callers take the entry out first, so that each registration is completed
// once.
void CompleteRegistration(const FPendingRegistration& Pending)
{
    UPackage* const Package = CreateScriptPackage(FString(Pending.PackageName));
    const FName Name(Pending.Name);
    FObjectAccess::SetNameAndOuter(Pending.Class, Name, Package);
    ObjectHash::AddClass(Pending.Class, Name);
    // Every registration under way has finished by now, so the bases are final.
    Pending.Class->RebuildBaseChain();
    if (const UClass* const SuperClass = Pending.Class->GetSuperClass())
    {
        // Adds to the class's own flags only those base flags that the CLASS_Inherit mask lets
        // through. The base needs its own inherited flags by now for them to pass further down.
        Pending.Class->ClassFlags |= SuperClass->ClassFlags & CLASS_Inherit;
    }
}

void ProcessPendingRegistrations()
{
    std::vector<FPendingRegistration>& Pending = FRegistrationLists::Get().PendingRegistrations;
    while (!Pending.empty())
    {
        // The batch is moved out because a class queued during the walk could reallocate the
        // vector being walked; the outer loop picks up such newcomers.
        const std::vector<FPendingRegistration> Batch = std::move(Pending);
        Pending.clear();
        for (const FPendingRegistration& Registration : Batch)
        {
            CompleteRegistration(Registration);
        }
    }
}

enum class EDefaultObjectGroup
{
    CoreUObject,
    Engine,
    Other,
};

// Goes by the name of the outermost package, so the class must be completed first; a class without
// a package counts as Other.
EDefaultObjectGroup GroupOf(const UClass* Class)
{
    const UPackage* const Package = Class->GetOutermost();
    const FString PackageName = Package ? Package->GetName() : FString();
    if (PackageName == FString(TEXT("/Script/CoreUObject")))
    {
        return EDefaultObjectGroup::CoreUObject;
    }
    return PackageName == FString(TEXT("/Script/Engine")) ? EDefaultObjectGroup::Engine : EDefaultObjectGroup::Other;
}

bool HasPendingWork()
{
    const FRegistrationLists& Lists = FRegistrationLists::Get();
    return !Lists.PendingRegistrations.empty() || !Lists.DeferredConstructions.empty();
}

bool StartCompiledInObjects(FString&)
{
    ProcessNewlyLoadedUObjects();
    return true;
}

bool ShowClassDefaultReport(FString&)
{
    ShowClassDefaultWarningsAndErrors();
    return true;
}

// In this order, from one unit: what the default objects reported is shown
// once they all exist.
const FStartupStepRegistrant CompiledInObjectsStep(EStartupPhase::Objects, TEXT("compiled-in classes"),
                                                   &StartCompiledInObjects);
const FStartupStepRegistrant ClassDefaultReportStep(EStartupPhase::Objects, TEXT("class default report"),
                                                    &ShowClassDefaultReport);
} // namespace

// Stores the record's address, so the record must outlive the start-up pass. The size and checksum
// are ignored.
void AddClassRecord(FClassRecord& Record, const TCHAR* NameWithPrefix, uint64, uint32)
{
    FRegistrationLists::Get().ClassRecords.push_back({&Record, FName(NameWithPrefix)});
}

// This engine has no cooked (dynamic) classes: every class passes false,
// no path and no searchable values, and the lookup is only for those.
void AddDeferredConstruction(UClass* (*BuildFunction)(), UClass* (*)(), const TCHAR* NameWithPrefix,
                             const TCHAR* PackageName, bool, const TCHAR*, void (*)())
{
    FRegistrationLists& Lists = FRegistrationLists::Get();
    // Drops the one-letter prefix: "UActor" is recorded as "Actor" and "Default__Actor". The name
    // must have at least one character.
    const FString Name(NameWithPrefix + 1);
    std::vector<FString>& Names = Lists.CompiledInObjectNames[std::u16string(PackageName)];
    Names.push_back(Name);
    Names.push_back(FString(TEXT("Default__")) + Name);
    Lists.DeferredConstructions.push_back({BuildFunction});
}

void RegisterReflectedClass(const TCHAR* PackageName, const TCHAR* Name, UClass*& ReturnClass,
                            FClassRegisterNativeFunctions RegisterNativeFunctions, uint32 Size, uint32 Alignment,
                            EClassFlags ClassFlags, EClassCastFlags ClassCastFlags, const TCHAR* ConfigName,
                            FClassConstructor ClassConstructor, FClassVTableHelperCtorCaller VTableHelperCtorCaller,
                            FClassAddReferencedObjects AddReferencedObjects, FClassLookup SuperClassLookup,
                            FClassLookup WithinClassLookup, bool)
{
    if (ReturnClass)
    {
        return;
    }
    // The class of class objects may be the one being registered, so the
    // new class learns its own class once it is in the cache.
    UClass* const NewClass = ConstructEngineObject<UClass>(
        nullptr, nullptr, NAME_None, RF_Public | RF_Standalone | RF_Transient | RF_MarkAsNative, Size, Alignment,
        ClassFlags, ClassCastFlags, FName(ConfigName), ClassConstructor, VTableHelperCtorCaller, AddReferencedObjects);
    NewClass->AddToRoot();
    ReturnClass = NewClass;
    FObjectAccess::SetClass(NewClass, UClass::GetOrRegisterClass());

    UClass* const Within = WithinClassLookup ? WithinClassLookup() : nullptr;
    // A base registered inside this lookup queues itself before NewClass does, so it is completed
    // first and its flags are ready to inherit.
    UClass* const SuperClass = SuperClassLookup ? SuperClassLookup() : nullptr;
    // A class whose base lookup returns the class itself gets no base; linking it would make the
    // chain endless.
    if (SuperClass && SuperClass != NewClass)
    {
        NewClass->SetSuperStruct(SuperClass);
    }
    NewClass->ClassWithin = Within;
    FRegistrationLists::Get().PendingRegistrations.push_back({NewClass, PackageName, Name});
    RegisterNativeFunctions();
}

void RegisterNativeFunctionTable(UClass* Class, const FNameNativePtrPair* Table, int32 Count)
{
    for (int32 Index = 0; Index < Count; ++Index)
    {
        Class->AddNativeFunction(FName(Table[Index].Name), Table[Index].Pointer);
    }
}

// Walks by index and rereads the size each turn, so a record appended by Register is handled too,
// even if the vector reallocates.
void UClassRegisterAllCompiledInClasses()
{
    std::vector<FClassRecordEntry>& Records = FRegistrationLists::Get().ClassRecords;
    for (size_t Index = 0; Index < Records.size(); ++Index)
    {
        Records[Index].Record->Register();
    }
    Records.clear();
}

void UObjectLoadAllCompiledInDefaultProperties()
{
    std::vector<FDeferredConstruction>& Deferred = FRegistrationLists::Get().DeferredConstructions;
    // Constructions added while this batch builds go to the emptied list and wait for the next
    // turn in ProcessNewlyLoadedUObjects.
    const std::vector<FDeferredConstruction> Batch = std::move(Deferred);
    Deferred.clear();

    std::vector<UClass*> Built;
    Built.reserve(Batch.size());
    for (const FDeferredConstruction& Construction : Batch)
    {
        Built.push_back(Construction.Build());
    }
    for (const EDefaultObjectGroup Group :
         {EDefaultObjectGroup::CoreUObject, EDefaultObjectGroup::Engine, EDefaultObjectGroup::Other})
    {
        for (UClass* const Class : Built)
        {
            if (GroupOf(Class) == Group && !Class->GetDefaultObject(false))
            {
                Class->GetDefaultObject();
                // Classes made by RegisterReflectedClass are in the root set, so the pointers in
                // Built survive a collection here.
                GarbageCollectionSafePoint();
            }
        }
    }
}

void ProcessNewlyLoadedUObjects()
{
    UClassRegisterAllCompiledInClasses();
    // Work done in one turn can queue more, so the two steps repeat until both queues are empty.
    // Naming comes first in each turn because GroupOf needs the package.
    while (HasPendingWork())
    {
        ProcessPendingRegistrations();
        UObjectLoadAllCompiledInDefaultProperties();
    }
}

std::vector<FString> GetCompiledInObjectNames(const FString& PackageName)
{
    const auto& Names = FRegistrationLists::Get().CompiledInObjectNames;
    const auto Found = Names.find(PackageName.Str());
    return Found == Names.end() ? std::vector<FString>() : Found->second;
}

UObject* NoVTableHelperObject(FVTableHelper&)
{
    return nullptr;
}

void Engine::Detail::CompletePendingRegistration(UClass* Class)
{
    std::vector<FPendingRegistration>& Pending = FRegistrationLists::Get().PendingRegistrations;
    for (auto Entry = Pending.begin(); Entry != Pending.end(); ++Entry)
    {
        if (Entry->Class == Class)
        {
            // The entry is copied and erased before it is completed, so it cannot be completed
            // twice, and the queue may change meanwhile. A class that is not in the queue is left
            // as it is.
            const FPendingRegistration Registration = *Entry;
            Pending.erase(Entry);
            CompleteRegistration(Registration);
            return;
        }
    }
}

UPackage* Engine::Detail::CreateScriptPackage(const FString& PackageName)
{
    UPackage* Package = FindPackage(PackageName);
    if (!Package)
    {
        // Only a package made here gets the flag and the root entry; one that already exists is
        // returned unchanged.
        Package = CreatePackage(PackageName);
        Package->SetPackageFlags(PKG_CompiledIn);
        Package->AddToRoot();
    }
    return Package;
}
