#include "object/GarbageCollection.h"

#include "core/Fatal.h"
#include "core/Memory.h"
#include "object/Class.h"
#include "object/ObjectArray.h"
#include "object/ObjectLog.h"

#include <cstring>
#include <unordered_set>

using namespace Engine::Detail;

namespace
{
class FMarkingCollector final : public FReferenceCollector
{
public:
    explicit FMarkingCollector(FUObjectArray& InArray) : Array(InArray) {}

    void HandleObjectReference(UObject*& Object, const UObject*, const UProperty*) override { Mark(Object); }

    // A reference to an object marked for destruction is cleared; any other
    // unmarked object becomes reachable and waits to be walked.
    void Mark(UObject*& Object)
    {
        if (!Object)
        {
            return;
        }
        FUObjectItem* const Item = Array.ObjectToItem(Object);
        if (Item->Has(EInternalObjectFlags::PendingKill))
        {
            Object = nullptr;
        }
        else if (!Item->Has(EInternalObjectFlags::Reachable))
        {
            Item->Set(EInternalObjectFlags::Reachable);
            Pending.push_back(Object);
        }
    }

    // The object's class and outer are kept whatever their flags.
    void MarkKept(UObject* Object)
    {
        if (Object && !Array.ObjectToItem(Object)->Has(EInternalObjectFlags::Reachable))
        {
            Array.ObjectToItem(Object)->Set(EInternalObjectFlags::Reachable);
            Pending.push_back(Object);
        }
    }

    void WalkFromPending()
    {
        while (!Pending.empty())
        {
            UObject* const Object = Pending.back();
            Pending.pop_back();
            Walk(Object);
        }
    }

private:
    void Walk(UObject* Object)
    {
        UClass* const Class = Object->GetClass();
        MarkKept(static_cast<UObject*>(Class));
        MarkKept(Object->GetOuter());
        uint8* const Memory = reinterpret_cast<uint8*>(Object);
        for (const int32 Offset : Class->GetReferenceOffsets())
        {
            UObject* Reference;
            std::memcpy(&Reference, Memory + Offset, sizeof(Reference));
            UObject* const Before = Reference;
            Mark(Reference);
            if (Reference != Before)
            {
                std::memcpy(Memory + Offset, &Reference, sizeof(Reference));
            }
        }
        Class->AddReferencedObjectsOf(Object, *this);
    }

    FUObjectArray& Array;
    std::vector<UObject*> Pending;
};

void MarkFromRoots(FUObjectArray& Array)
{
    FMarkingCollector Collector(Array);
    const int32 NumSlots = Array.GetNumSlots();
    for (int32 Index = 0; Index < NumSlots; ++Index)
    {
        Array.IndexToItem(Index)->Clear(EInternalObjectFlags::Reachable);
    }
    for (int32 Index = 0; Index < NumSlots; ++Index)
    {
        FUObjectItem* const Item = Array.IndexToItem(Index);
        if (Item->Object && Item->Has(EInternalObjectFlags::RootSet))
        {
            Collector.MarkKept(Item->Object);
        }
    }
    Collector.WalkFromPending();
}

std::vector<UObject*> GatherUnreachable(FUObjectArray& Array)
{
    std::vector<UObject*> Unreachable;
    const int32 NumSlots = Array.GetNumSlots();
    for (int32 Index = 0; Index < NumSlots; ++Index)
    {
        const FUObjectItem* const Item = Array.IndexToItem(Index);
        if (Item->Object && !Item->Has(EInternalObjectFlags::Reachable))
        {
            Unreachable.push_back(Item->Object);
        }
    }
    return Unreachable;
}

void Sweep(const std::vector<UObject*>& Unreachable)
{
    for (UObject* const Object : Unreachable)
    {
        Object->BeginDestroy();
    }
    for (UObject* const Object : Unreachable)
    {
        Object->~UObject();
        FMemory::Free(Object);
    }
}

[[noreturn]] void ReportBrokenArray(int32 Index, const TCHAR* Fault)
{
    LowLevelFatalError(TEXT("Object array check failed at slot %d: %s"), Index, Fault);
}
} // namespace

void CollectGarbage()
{
    FUObjectArray& Array = FUObjectArray::Get();
    std::lock_guard Guard(Array.GetLock());
    MarkFromRoots(Array);
    const std::vector<UObject*> Unreachable = GatherUnreachable(Array);
    Sweep(Unreachable);
    UE_LOG(LogGarbage, Verbose, TEXT("Collected %d objects, %d remain"), static_cast<int32>(Unreachable.size()),
           Array.GetNumLive());
#if VUSK_GC_STRESS
    VerifyObjectArray();
#endif
}

void GarbageCollectionSafePoint()
{
#if VUSK_GC_STRESS
    CollectGarbage();
#endif
}

void VerifyObjectArray()
{
    FUObjectArray& Array = FUObjectArray::Get();
    std::lock_guard Guard(Array.GetLock());
    const int32 NumSlots = Array.GetNumSlots();
    std::unordered_set<const UObject*> Live;
    for (int32 Index = 0; Index < NumSlots; ++Index)
    {
        const FUObjectItem* const Item = Array.IndexToItem(Index);
        if (Item->Object)
        {
            if (Item->Object->GetUniqueID() != Index)
            {
                ReportBrokenArray(Index, TEXT("the object records another slot"));
            }
            Live.insert(Item->Object);
        }
    }
    for (int32 Index = 0; Index < NumSlots; ++Index)
    {
        const UObject* const Object = Array.IndexToItem(Index)->Object;
        if (!Object)
        {
            continue;
        }
        const UClass* const Class = Object->GetClass();
        if (!Class || !Live.contains(static_cast<const UObject*>(Class)))
        {
            ReportBrokenArray(Index, TEXT("the object's class is gone"));
        }
        if (Object->GetOuter() && !Live.contains(Object->GetOuter()))
        {
            ReportBrokenArray(Index, TEXT("the object's outer is gone"));
        }
        const uint8* const Memory = reinterpret_cast<const uint8*>(Object);
        for (const int32 Offset : Class->GetReferenceOffsets())
        {
            const UObject* Reference;
            std::memcpy(&Reference, Memory + Offset, sizeof(Reference));
            if (Reference && !Live.contains(Reference))
            {
                ReportBrokenArray(Index, TEXT("a reflected reference points to an object that is gone"));
            }
        }
    }
}

int32 GetNumLiveObjects()
{
    return FUObjectArray::Get().GetNumLive();
}
