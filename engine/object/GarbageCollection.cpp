/*
 * Marks every object that can be reached from the root set and destroys the rest. A collection
 * first finishes the previous purge, then clears and sets the reachable flags, flags what was
 * missed as unreachable and hands that list to the purge. The purge runs to its end at once or in
 * portions from later calls. Its state is one shared object, which full and incremental runs
 * advance under the object array's lock. A separate check walks the array and raises a fatal error
 * on a broken slot, class, outer or reference.
 */
#include "object/GarbageCollection.h"

#include "core/Fatal.h"
#include "core/Memory.h"
#include "object/Class.h"
#include "object/ObjectArray.h"
#include "object/ObjectLog.h"

#include <cstring>
#include <limits>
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
        if (Object->IsPendingKill())
        {
            // Cleared in the caller's variable, so the holder reads null instead of an object
            // about to be destroyed.
            Object = nullptr;
            return;
        }
        MarkKept(Object);
    }

    // The object's class and outer are kept whatever their flags.
    void MarkKept(UObject* Object)
    {
        if (!Object)
        {
            return;
        }
        FUObjectItem* const Item = Array.ObjectToItem(Object);
        // The flag is set before the object is queued, so each is queued once per mark and cycles
        // of references come to an end.
        if (!Item->Has(EInternalObjectFlags::Reachable))
        {
            Item->Set(EInternalObjectFlags::Reachable);
            Pending.push_back(Object);
        }
    }

    void WalkFromPending()
    {
        while (!Pending.empty())
        {
            UObject* const Object = Pending.back();
            Pending.pop_back();
            // With 10 left and a FetchAhead of 4, slot 6 is fetched: the fourth to be popped if
            // nothing is added before then.
            if (Pending.size() >= FetchAhead)
            {
                __builtin_prefetch(Pending[Pending.size() - FetchAhead]);
            }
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
            // Written back only when Mark has cleared it, so an object whose references stand is
            // not written to.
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
    // All flags from the last mark are cleared before the first root is marked; one left set would
    // stop that object from being queued and walked.
    for (int32 Index = 0; Index < NumSlots; ++Index)
    {
        Array.IndexToItem(Index)->Clear(EInternalObjectFlags::Reachable);
    }
    for (int32 Index = 0; Index < NumSlots; ++Index)
    {
        FUObjectItem* const Item = Array.IndexToItem(Index);
        if (Item->Object && Item->Has(EInternalObjectFlags::RootSet))
        {
            // MarkKept rather than Mark, so a rooted object is kept even when it is marked for
            // destruction.
            Collector.MarkKept(Item->Object);
        }
    }
    Collector.WalkFromPending();
}

// Every object the mark did not reach is flagged at once, so that nothing
// finds it while it waits for its turn to be destroyed.
std::vector<UObject*> GatherUnreachable(FUObjectArray& Array)
{
    std::vector<UObject*> Unreachable;
    const int32 NumSlots = Array.GetNumSlots();
    for (int32 Index = 0; Index < NumSlots; ++Index)
    {
        FUObjectItem* const Item = Array.IndexToItem(Index);
        if (Item->Object && !Item->Has(EInternalObjectFlags::Reachable))
        {
            Item->Set(EInternalObjectFlags::Unreachable);
            Unreachable.push_back(Item->Object);
        }
    }
    return Unreachable;
}

// What the last collection found unreachable: each is given BeginDestroy,
// all of them before any is destroyed, then destroyed and freed, as many at
// a time as the caller allows.
class FPurge
{
public:
    static FPurge& Get()
    {
        static FPurge* const Purge = new FPurge();
        return *Purge;
    }

    bool IsPending() const { return NumDestroyed < Unreachable.size(); }

    void Start(std::vector<UObject*> Objects)
    {
        // Replaces the old list, so the purge before must be complete; CollectGarbage runs it to
        // the end first.
        Unreachable = std::move(Objects);
        NumBegun = 0;
        NumDestroyed = 0;
    }

    // True once nothing is left. Each count moves on before its call, so
    // that no object is ever handed on twice.
    bool Run(size_t MaxObjects)
    {
        // Each BeginDestroy and each destruction costs one, so n objects need 2n. With 3 objects
        // and a budget of 4, the first call begins all three, destroys one and returns false; a
        // second with the same budget destroys the other two and returns true.
        size_t Budget = MaxObjects;
        while (Budget > 0 && NumBegun < Unreachable.size())
        {
            Unreachable[NumBegun++]->BeginDestroy();
            --Budget;
        }
        // Budget is left here only when every object has been given BeginDestroy.
        while (Budget > 0 && NumDestroyed < Unreachable.size())
        {
            UObject* const Object = Unreachable[NumDestroyed++];
            // The destructor is called by hand, as the memory goes back to FMemory rather than to
            // operator delete.
            Object->~UObject();
            FMemory::Free(Object);
            --Budget;
        }
        if (IsPending())
        {
            return false;
        }
        Unreachable.clear();
        NumBegun = 0;
        NumDestroyed = 0;
        return true;
    }

    size_t GetNumWaiting() const { return Unreachable.size() - NumDestroyed; }

private:
    std::vector<UObject*> Unreachable;
    size_t NumBegun = 0;
    size_t NumDestroyed = 0;
};

constexpr size_t Everything = std::numeric_limits<size_t>::max();

[[noreturn]] void ReportBrokenArray(int32 Index, const TCHAR* Fault)
{
    LowLevelFatalError(TEXT("Object array check failed at slot %d: %s"), Index, Fault);
}
} // namespace

void CollectGarbage(bool bPerformFullPurge)
{
    FUObjectArray& Array = FUObjectArray::Get();
    std::lock_guard Guard(Array.GetLock());
    FPurge& Purge = FPurge::Get();
    Purge.Run(Everything);
    MarkFromRoots(Array);
    Purge.Start(GatherUnreachable(Array));
    // Waiting objects still count as live in the array, so 100 live with 30 waiting are reported
    // as 70 remaining.
    UE_LOG(LogGarbage, Verbose, TEXT("Found %d objects unreachable, %d remain"),
           static_cast<int32>(Purge.GetNumWaiting()), Array.GetNumLive() - static_cast<int32>(Purge.GetNumWaiting()));
#if VUSK_GC_STRESS
    // Overrides the caller's choice, so in this build nothing is left waiting when the array is
    // checked below.
    bPerformFullPurge = true;
#endif
    if (bPerformFullPurge)
    {
        Purge.Run(Everything);
    }
#if VUSK_GC_STRESS
    // Takes the array's lock again on the same thread, so that lock has to be recursive.
    VerifyObjectArray();
#endif
}

bool IncrementalPurgeGarbage(int32 MaxObjects)
{
    FUObjectArray& Array = FUObjectArray::Get();
    std::lock_guard Guard(Array.GetLock());
    FPurge& Purge = FPurge::Get();
    // At least one step is allowed: zero would make no progress, and a negative number would turn
    // into a huge budget as size_t.
    return !Purge.IsPending() || Purge.Run(static_cast<size_t>(std::max(MaxObjects, 1)));
}

bool IsIncrementalPurgePending()
{
    return FPurge::Get().IsPending();
}

void GarbageCollectionSafePoint()
{
#if VUSK_GC_STRESS
    CollectGarbage();
#else
    // Goes on with a purge already started; it does not look for new garbage.
    IncrementalPurgeGarbage();
#endif
}

void VerifyObjectArray()
{
    FUObjectArray& Array = FUObjectArray::Get();
    std::lock_guard Guard(Array.GetLock());
    const int32 NumSlots = Array.GetNumSlots();
    // Filled in a pass of its own, because a reference may point to an object in a later slot.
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
        const FUObjectItem* const Item = Array.IndexToItem(Index);
        const UObject* const Object = Item->Object;
        // What waits to be destroyed may refer to what went before it.
        if (!Object || Item->Has(EInternalObjectFlags::Unreachable))
        {
            continue;
        }
        const UClass* const Class = Object->GetClass();
        // Looked up before Class is used: the pointer may dangle, and the set compares addresses
        // without following them.
        if (!Class || !Live.contains(static_cast<const UObject*>(Class)))
        {
            ReportBrokenArray(Index, TEXT("the object's class is gone"));
        }
        // An outer may be null, but a class may not.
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
    // Objects waiting to be destroyed are still included.
    return FUObjectArray::Get().GetNumLive();
}
