#include "object/GCObject.h"

#include "core/App.h"
#include "object/GarbageCollection.h"
#include "object/UObjectGlobals.h"

#include <algorithm>

UGCObjectReferencer* FGCObject::GGCObjectReferencer = nullptr;

void FGCObject::StaticInit()
{
    static std::mutex CreationLock;
    std::lock_guard Guard(CreationLock);
    if (!GGCObjectReferencer)
    {
        UGCObjectReferencer* const Referencer = NewObject<UGCObjectReferencer>(GetTransientPackage());
        Referencer->AddToRoot();
        GGCObjectReferencer = Referencer;
    }
}

FGCObject::FGCObject()
{
    Register();
}

FGCObject::FGCObject(const FGCObject&)
{
    Register();
}

FGCObject::~FGCObject()
{
    if (GGCObjectReferencer && bRegistered)
    {
        GGCObjectReferencer->RemoveObject(this);
    }
}

void FGCObject::Register()
{
    bRegistered = false;
    if (GIsRequestingExit)
    {
        return;
    }
    StaticInit();
    GGCObjectReferencer->AddObject(this);
    bRegistered = true;
}

FString FGCObject::GetReferencerName() const
{
    return FString(TEXT("FGCObject"));
}

bool FGCObject::GetReferencerPropertyName(UObject*, FString&) const
{
    return false;
}

void UGCObjectReferencer::AddObject(FGCObject* Object)
{
    std::lock_guard Guard(Lock);
    ReferencedObjects.push_back(Object);
}

void UGCObjectReferencer::RemoveObject(FGCObject* Object)
{
    std::lock_guard Guard(Lock);
    std::erase(ReferencedObjects, Object);
}

bool UGCObjectReferencer::IsRegistered(const FGCObject* Object)
{
    std::lock_guard Guard(Lock);
    return std::find(ReferencedObjects.begin(), ReferencedObjects.end(), Object) != ReferencedObjects.end();
}

void UGCObjectReferencer::AddReferencedObjects(UObject* This, FReferenceCollector& Collector)
{
    UGCObjectReferencer* const Referencer = static_cast<UGCObjectReferencer*>(This);
    {
        std::lock_guard Guard(Referencer->Lock);
        for (FGCObject* const Object : Referencer->ReferencedObjects)
        {
            Object->AddReferencedObjects(Collector);
        }
    }
}
