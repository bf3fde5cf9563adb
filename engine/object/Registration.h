#pragma once

#include "core/String.h"
#include "object/ReflectionDescriptors.h"

#include <vector>

class UStruct;

// A class's record, in the registering code's static storage, complete
// before any code runs.
struct FClassRecord
{
    UClass* (*Register)();
    const TCHAR* (*PackageName)();
    uint64 ClassSize;
    uint32 VersionChecksum;
    UClass* PreviousClass;
    bool bChanged;
};

// Static initialisation: both lists are made on their first use, by
// whichever unit's initialiser runs first.
void AddClassRecord(FClassRecord& Record, const TCHAR* NameWithPrefix, uint64 ClassSize, uint32 VersionChecksum);
void AddDeferredConstruction(UClass* (*BuildFunction)(), UClass* (*LookupFunction)(), const TCHAR* NameWithPrefix,
                             const TCHAR* PackageName, bool bDynamic, const TCHAR* DynamicPathName,
                             void (*InitSearchableValues)());

// Creates the class object and stores it into ReturnClass at once, so that a
// lookup re-entered from the steps after returns it; then looks up the
// within class and the base, queues the class to be named in its package,
// and last registers its native functions.
void RegisterReflectedClass(const TCHAR* PackageName, const TCHAR* Name, UClass*& ReturnClass,
                            FClassRegisterNativeFunctions RegisterNativeFunctions, uint32 Size, uint32 Alignment,
                            EClassFlags ClassFlags, EClassCastFlags ClassCastFlags, const TCHAR* ConfigName,
                            FClassConstructor ClassConstructor, FClassVTableHelperCtorCaller VTableHelperCtorCaller,
                            FClassAddReferencedObjects AddReferencedObjects, FClassLookup SuperClassLookup,
                            FClassLookup WithinClassLookup, bool bIsDynamic);

void RegisterNativeFunctionTable(UClass* Class, const FNameNativePtrPair* Table, int32 Count);

// Builds from descriptors, each storing its result into the caller's cache.
void BuildClassFromDescriptor(UClass*& OutClass, const FClassDescriptor& Descriptor);
void BuildFunctionFromDescriptor(UFunction*& OutFunction, const FFunctionDescriptor& Descriptor);
void BuildPackageFromDescriptor(UPackage*& OutPackage, const FPackageDescriptor& Descriptor);
void BuildStructFromDescriptor(UScriptStruct*& OutStruct, const FStructDescriptor& Descriptor);

// The engine's start-up pass: registers every recorded class, then, while
// registrations or deferred constructions are pending, names the pending
// classes in their packages, builds every deferred class and only then
// makes the class default objects ("/Script/CoreUObject" first, then
// "/Script/Engine", then every other package). Later calls make whatever
// was added since.
void ProcessNewlyLoadedUObjects();
void UClassRegisterAllCompiledInClasses();
void UObjectLoadAllCompiledInDefaultProperties();

// The names the deferred constructions recorded as compiled into a package:
// each class and its default object.
std::vector<FString> GetCompiledInObjectNames(const FString& PackageName);

// The vtable-helper callback of every class: nothing here reloads code,
// so no object is ever made for it.
UObject* NoVTableHelperObject(FVTableHelper& Helper);
