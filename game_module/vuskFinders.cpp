#include "vuskFinders.h"

#include "gameplay/Pawn.h"
#include "gameplay/Texture2D.h"
#include "object/ConstructorLookup.h"
#include "object/ContentLookup.h"
#include "object/GarbageCollection.h"

namespace
{
// A path with a "." anywhere, even in a folder's name, is complete as it
// stands, and so is one with neither "." nor "/". Any other gains "." and the
// name after its last "/" (empty when the "/" ends it), then Suffix.
void CompletePath(FString& PathName, const TCHAR* Suffix)
{
    if (PathName.Contains(FString(TEXT("."))))
    {
        return;
    }
    const int32 LastSlash = PathName.FindLast(FString(TEXT("/")));
    if (LastSlash >= 0)
    {
        PathName += FString(TEXT(".")) + PathName.Mid(LastSlash + 1) + Suffix;
    }
}

// Whatever a finder found is kept for the rest of the process.
template <class TObject>
TObject* KeptForever(TObject* Found)
{
    if (Found)
    {
        Found->AddToRoot();
    }
    return Found;
}
} // namespace

template <class T>
FClassFinder<T>::FClassFinder(const TCHAR* ClassToFind)
{
    FoundClass = nullptr;
    CheckIfIsInConstructor(ClassToFind);
    FString PathName(ClassToFind);
    StripObjectClass(PathName, /*bAssertOnBadPath=*/true);
    UClass* const BaseClass = T::GetOrRegisterClass();
    FoundClass = ResolveClassPath(PathName, BaseClass);
    if (!FoundClass || !FoundClass->IsChildOf(BaseClass))
    {
        // The path as it was looked for, completed.
        ReportFailedToFindInConstructor(*PathName);
    }
}

template <class T>
FClassFinder<T>::~FClassFinder() = default;

template <class T>
UClass* FClassFinder<T>::ResolveClassPath(FString& PathName, UClass* BaseClass)
{
    CompletePath(PathName, TEXT("_C"));
    return KeptForever(StaticLoadClass(BaseClass, nullptr, *PathName));
}

template <class T>
void FClassFinder<T>::AddReferencedObjects(FReferenceCollector& Collector)
{
    // A class that is not a T is not reported, and is dropped.
    UClass* ReferencedClass = FoundClass && FoundClass->IsChildOf(T::GetOrRegisterClass()) ? FoundClass : nullptr;
    Collector.AddReferencedObject(ReferencedClass);
    FoundClass = ReferencedClass;
}

template <class T>
FString FClassFinder<T>::GetReferencerName() const
{
    return FString(TEXT("FClassFinder"));
}

template <class T>
FObjectFinder<T>::FObjectFinder(const TCHAR* ObjectToFind)
{
    CheckIfIsInConstructor(ObjectToFind);
    FString PathName(ObjectToFind);
    StripObjectClass(PathName, /*bAssertOnBadPath=*/true);
    FoundObject = ResolveObjectPath(PathName);
    if (!FoundObject)
    {
        // The path as the caller gave it.
        ReportFailedToFindInConstructor(ObjectToFind);
    }
}

template <class T>
FObjectFinder<T>::~FObjectFinder() = default;

template <class T>
T* FObjectFinder<T>::ResolveObjectPath(FString& PathName)
{
    CompletePath(PathName, TEXT(""));
    // The class's default object is made first, when it has none yet.
    T::GetOrRegisterClass()->GetDefaultObject();
    return KeptForever(LoadObject<T>(nullptr, *PathName));
}

template <class T>
void FObjectFinder<T>::AddReferencedObjects(FReferenceCollector& Collector)
{
    Collector.AddReferencedObject(FoundObject);
}

template <class T>
FString FObjectFinder<T>::GetReferencerName() const
{
    return FString(TEXT("FObjectFinder"));
}

template class FClassFinder<APawn>;
template class FObjectFinder<UTexture2D>;
