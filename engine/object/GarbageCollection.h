#pragma once

#include "object/ObjectFlags.h"
#include "object/ReflectedClass.h"

#include <vector>

class UProperty;

// What the collector hands to code that reports references it holds outside
// reflected properties (a class's referenced-objects callback, a referencer
// of plain C++). The collector may clear or replace the reported pointer: it
// clears references to objects marked for destruction.
class FReferenceCollector
{
public:
    virtual ~FReferenceCollector() = default;
    virtual void HandleObjectReference(UObject*& Object, const UObject* ReferencingObject,
                                       const UProperty* ReferencingProperty) = 0;

    template <class T>
    void AddReferencedObject(T*& Object, const UObject* ReferencingObject = nullptr,
                             const UProperty* ReferencingProperty = nullptr)
    {
        UObject* Reference = Object;
        HandleObjectReference(Reference, ReferencingObject, ReferencingProperty);
        Object = static_cast<T*>(Reference);
    }

    // The objects of a long list lie all over memory: each is fetched a few
    // turns before its turn, so that the fetches overlap.
    template <class T>
    void AddReferencedObjects(std::vector<T*>& Objects, const UObject* ReferencingObject = nullptr)
    {
        const size_t Num = Objects.size();
        for (size_t Index = 0; Index < Num; ++Index)
        {
            if (Index + FetchAhead < Num)
            {
                __builtin_prefetch(Objects[Index + FetchAhead]);
            }
            AddReferencedObject(Objects[Index], ReferencingObject);
        }
    }

    static constexpr size_t FetchAhead = 8;
};

// Mark and sweep: every object not reachable from the root set, or marked
// for destruction, is found unreachable, and from then on weak pointers to it
// read null and lookups pass it by. Each is given BeginDestroy, all of them
// before any is destroyed, then destroyed and freed. A full purge does that
// at once; otherwise it is left to IncrementalPurgeGarbage, as a game leaves
// it to the frames that follow. A collection first finishes what the last
// one left. Runs on the game thread while no other thread makes objects.
void CollectGarbage(bool bPerformFullPurge = true);

// How many objects a share of the purge takes on: at the cost of a
// destroyed projectile's objects, a fraction of a millisecond.
inline constexpr int32 PurgeObjectsPerShare = 600;

// Takes the purge a share further: up to MaxObjects objects given
// BeginDestroy or destroyed. True once nothing is left to purge.
bool IncrementalPurgeGarbage(int32 MaxObjects = PurgeObjectsPerShare);
bool IsIncrementalPurgePending();

// Called where no object pointer that the collector cannot see is held. The
// stress build collects here every time, purging at once, and checks the
// object array after; other builds take the purge a share further.
void GarbageCollectionSafePoint();

// A fatal error names the first fault: a slot whose object does not know
// it, an object whose class or outer is gone, a reflected reference to an
// object that no longer exists.
void VerifyObjectArray();

int32 GetNumLiveObjects();
