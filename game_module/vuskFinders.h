#pragma once

// The constructor-time content lookups. A constructor keeps its finder in a
// function-local static, so the lookup runs once per process, on the first
// construction of its class (normally the class default object's), and every
// later construction only copies the result. What a finder found stays in
// the root set for the rest of the process; a lookup that failed is reported
// once and stays failed.

#include "object/GCObject.h"

class APawn;
class UTexture2D;

// Finds a class that is T or derives from T.
template <class T>
class FClassFinder : public FGCObject
{
public:
    explicit FClassFinder(const TCHAR* ClassToFind);
    ~FClassFinder() override;

    void AddReferencedObjects(FReferenceCollector& Collector) override;
    FString GetReferencerName() const override;

    // Completes the path in place ("/A/Door" names the class "/A/Door.Door_C")
    // and loads the class when it is BaseClass or derives from it.
    static UClass* ResolveClassPath(FString& PathName, UClass* BaseClass);

    // T or a class derived from it; null when nothing was found.
    UClass* FoundClass = nullptr;
};

// Finds an object of class T.
template <class T>
class FObjectFinder : public FGCObject
{
public:
    explicit FObjectFinder(const TCHAR* ObjectToFind);
    ~FObjectFinder() override;

    void AddReferencedObjects(FReferenceCollector& Collector) override;
    FString GetReferencerName() const override;

    // Completes the path in place ("/A/Door" names the object "/A/Door.Door")
    // and loads the object.
    static T* ResolveObjectPath(FString& PathName);

    // Null when nothing was found.
    T* FoundObject = nullptr;
};

// The game's two finders; there are no others.
extern template class FClassFinder<APawn>;
extern template class FObjectFinder<UTexture2D>;
