/*
 * Lets plain C++ objects keep engine objects alive. Each holder adds itself to one rooted
 * referencer when constructed and takes itself out when destroyed. When a collection walks the
 * referencer, it passes the collector on to every holder in its list. One lock guards making and
 * clearing the referencer, another guards the list.
 */
#include "object/GCObject.h"

#include "core/App.h"
#include "object/GarbageCollection.h"
#include "object/UObjectGlobals.h"

#include <algorithm>

UGCObjectReferencer* FGCObject::GGCObjectReferencer = nullptr;

namespace
{
// Guards making the referencer and clearing the engine's pointer to it.
std::mutex& ReferencerLock()
{
    // Allocated and not freed, so that it can still be locked while static objects are being
    // destroyed.
    static std::mutex* const Lock = new std::mutex();
    return *Lock;
}
} // namespace

void FGCObject::StaticInit()
{
    std::lock_guard Guard(ReferencerLock());
    if (!GGCObjectReferencer)
    {
        UGCObjectReferencer* const Referencer = NewObject<UGCObjectReferencer>(GetTransientPackage());
        Referencer->AddToRoot();
        GGCObjectReferencer = Referencer;
    }
}

void FGCObject::StaticExit()
{
    UGCObjectReferencer* Referencer = nullptr;
    {
        std::lock_guard Guard(ReferencerLock());
        // Read under the lock but used after its release: the referencer's destructor, which the
        // collection below brings about, takes the same lock, and one thread may not lock a
        // std::mutex twice.
        Referencer = GGCObjectReferencer;
    }
    if (Referencer)
    {
        Referencer->RemoveFromRoot();
        Referencer->MarkPendingKill();
        CollectGarbage();
    }
}

FGCObject::FGCObject()
{
    Register();
}

FGCObject::FGCObject(const FGCObject&)
{
    // A copy registers under its own address; the source's registration is left as it is.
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
    // A holder made during exit stays unregistered, so its destructor leaves the referencer alone.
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

UGCObjectReferencer::~UGCObjectReferencer()
{
    std::lock_guard Guard(ReferencerLock());
    // Another object of this class can be destroyed without clearing the pointer.
    if (FGCObject::GGCObjectReferencer == this)
    {
        FGCObject::GGCObjectReferencer = nullptr;
    }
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
        // Held while the holders answer, so a holder must not register or unregister another from
        // its AddReferencedObjects: that would need this same lock.
        std::lock_guard Guard(Referencer->Lock);
        for (FGCObject* const Object : Referencer->ReferencedObjects)
        {
            Object->AddReferencedObjects(Collector);
        }
    }
}
