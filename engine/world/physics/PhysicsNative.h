#pragma once

// Bullet's side of the scene, shared by the scene's units and nobody else.

#include "core/Memory.h"
#include "world/physics/BulletUnits.h"
#include "world/physics/PhysicsScene.h"

#include <array>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace Engine::Detail
{
inline FPhysicsBody* BodyOf(const btCollisionObject* Object)
{
    return Object ? static_cast<FPhysicsBody*>(Object->getUserPointer()) : nullptr;
}

// A body's collision settings, written into its broadphase proxy's filter
// group and mask, so that whether it blocks a query or another body is read
// from the proxy alone, without following a pointer for every candidate.
// The low bits hold one bit per channel: the group the body's object type,
// the mask the channels it blocks. Two bits above them say whether the body
// answers queries and whether it collides in the solver.
inline constexpr int32 ChannelBits = (1 << ECC_MAX) - 1;
inline constexpr int32 AnswersQueriesBit = 1 << ECC_MAX;
inline constexpr int32 SolverBit = 1 << (ECC_MAX + 1);

inline int32 ChannelBit(ECollisionChannel Channel)
{
    return 1 << Channel;
}

// The channels that a set of responses blocks, one bit each.
inline int32 BlockedChannels(const FCollisionResponseContainer& Responses)
{
    int32 Channels = 0;
    for (int32 Channel = 0; Channel < ECC_MAX; ++Channel)
    {
        Channels |= Responses.EnumArray[Channel] == ECR_Block ? 1 << Channel : 0;
    }
    return Channels;
}

struct FFilterBits
{
    int32 Group;
    int32 Mask;
};

inline FFilterBits MakeFilterBits(ECollisionChannel ObjectType, ECollisionEnabled::Type Enabled,
                                  const FCollisionResponseContainer& Responses)
{
    return {ChannelBit(ObjectType) | (CollisionEnabledHasQuery(Enabled) ? AnswersQueriesBit : 0) |
                (CollisionEnabledHasPhysics(Enabled) ? SolverBit : 0),
            BlockedChannels(Responses)};
}

// Solver pairs: both collide in the solver and each blocks the other's type.
inline bool PairBlocks(const FFilterBits& A, const FFilterBits& B)
{
    return (A.Group & B.Group & SolverBit) && (A.Group & B.Mask & ChannelBits) && (B.Group & A.Mask & ChannelBits);
}

// A query's side of the test: the other body answers queries, and each side
// blocks the other's type.
struct FQueryFilter
{
    int32 ObjectTypeBit;
    int32 Blocked;

    explicit FQueryFilter(const FCollisionQuery& Query)
        : ObjectTypeBit(ChannelBit(Query.ObjectType)), Blocked(BlockedChannels(Query.Responses))
    {}
    // A body's own query: its type, and what it blocks.
    explicit FQueryFilter(const FFilterBits& Own) : ObjectTypeBit(Own.Group & ChannelBits), Blocked(Own.Mask) {}

    bool Blocks(const FFilterBits& Other) const
    {
        return (Other.Group & AnswersQueriesBit) && (Other.Group & Blocked) && (Other.Mask & ObjectTypeBit);
    }
};

inline FFilterBits FilterBitsOf(const btBroadphaseProxy& Proxy)
{
    return {Proxy.m_collisionFilterGroup, Proxy.m_collisionFilterMask};
}

// Whether a candidate blocks the query: the filter bits first, from the
// proxy; the body itself only for the owner, and only when there is one to
// compare.
class FCandidateTest
{
public:
    FCandidateTest(const FQueryFilter& InFilter, const FPhysicsBody* IgnoreBody, uint64 InIgnoreOwnerId)
        : Filter(InFilter), Ignored(IgnoreBody ? IgnoreBody->Native.get() : nullptr), IgnoreOwnerId(InIgnoreOwnerId)
    {}

    bool Blocks(const btBroadphaseProxy& Proxy) const
    {
        return Blocks(FilterBitsOf(Proxy), static_cast<const btCollisionObject*>(Proxy.m_clientObject));
    }

    bool Blocks(const FFilterBits& Bits, const btCollisionObject* Object) const
    {
        if (!Filter.Blocks(Bits) || Object == Ignored)
        {
            return false;
        }
        return IgnoreOwnerId == 0 || BodyOf(Object)->GetOwnerId() != IgnoreOwnerId;
    }

private:
    FQueryFilter Filter;
    const void* Ignored;
    uint64 IgnoreOwnerId;
};

// Pairs for the solver, from the proxies' filter bits.
class FPairFilter final : public btOverlapFilterCallback
{
public:
    bool needBroadphaseCollision(btBroadphaseProxy* Proxy0, btBroadphaseProxy* Proxy1) const override
    {
        return PairBlocks(FilterBitsOf(*Proxy0), FilterBitsOf(*Proxy1));
    }
};

// Whether a body goes to the solver's world: it simulates, or it collides
// with what does.
inline bool NeedsSolver(bool bSimulatePhysics, ECollisionEnabled::Type CollisionEnabled)
{
    return bSimulatePhysics || CollisionEnabledHasPhysics(CollisionEnabled);
}

// Bullet shapes made once per size and shared by every body and query of
// that size, for as long as one of them holds it: the projectiles of one
// radius share one sphere.
class FShapeCache
{
public:
    std::shared_ptr<btConvexShape> Find(const FCollisionShape& Shape);

private:
    struct FKey
    {
        ECollisionShape::Type Type;
        FVector HalfExtent;
        float Radius;
        float HalfHeight;

        bool operator==(const FKey& Other) const;
    };
    struct FKeyHash
    {
        size_t operator()(const FKey& Key) const;
    };

    std::unordered_map<FKey, std::weak_ptr<btConvexShape>, FKeyHash> Shapes;
};

// Bodies that the solver never needs (projectiles, triggers), kept out of
// every broadphase in one flat list of their bounds. Moving one stores its
// new bounds; the queries that may meet one (projectiles pass one another,
// so these are few: another type's sweeps and overlaps) test every entry's
// bounds and filter bits, which lie side by side, and skip the list
// altogether when they block none of the object types in it.
class FQueryOnlyBodies
{
public:
    void Add(FPhysicsBody& Body, const FFilterBits& Bits);
    void Remove(FPhysicsBody& Body);
    void UpdateBounds(const FPhysicsBody& Body);
    void PrefetchEntry(int32 Slot) const { FMemory::Prefetch(Entries.data() + Slot, sizeof(FEntry)); }

    bool MayBlock(const FQueryFilter& Filter) const { return (Filter.Blocked & AnsweringObjectTypes) != 0; }

    // Each body whose bounds touch the box and that blocks the query.
    template <class TVisit>
    void ForEachCandidate(const btVector3& Min, const btVector3& Max, const FCandidateTest& Test, TVisit&& Visit) const
    {
        for (const FEntry& Entry : Entries)
        {
            if (Entry.Min.x() <= Max.x() && Entry.Max.x() >= Min.x() && Entry.Min.y() <= Max.y() &&
                Entry.Max.y() >= Min.y() && Entry.Min.z() <= Max.z() && Entry.Max.z() >= Min.z() &&
                Test.Blocks(Entry.Bits, Entry.Object))
            {
                BodyOf(Entry.Object)->CatchUpRotation();
                Visit(*Entry.Object);
            }
        }
    }

private:
    // Bounds of the sphere about the body's centre that holds its shape,
    // whichever way it is turned: a move only adds its place.
    struct FEntry
    {
        btVector3 Min;
        btVector3 Max;
        btCollisionObject* Object;
        FFilterBits Bits;
        btScalar Radius;
    };

    std::vector<FEntry> Entries;
    // Bodies in the list that answer queries, by object type, and the types
    // that have any.
    std::array<int32, ECC_MAX> NumAnswering{};
    int32 AnsweringObjectTypes = 0;
};

// What one query visits: the solver's world, then the query-only bodies
// when it may meet one; and its test of every candidate.
struct FQueryPass
{
    btCollisionWorld& SolverWorld;
    btDbvtBroadphase& SolverBroadphase;
    // For walking the broadphase's trees: kept, so that no sweep makes one.
    btAlignedObjectArray<const btDbvtNode*>& TreeStack;
    const FQueryOnlyBodies* QueryOnly;
    FCandidateTest Test;
};

struct FPhysicsScene::FNative
{
    btDefaultCollisionConfiguration Configuration;
    btCollisionDispatcher Dispatcher{&Configuration};
    btDbvtBroadphase Broadphase;
    btSequentialImpulseConstraintSolver Solver;
    btDiscreteDynamicsWorld World{&Dispatcher, &Broadphase, &Solver, &Configuration};
    FQueryOnlyBodies QueryOnly;
    FPairFilter PairFilter;
    FShapeCache Shapes;
    btAlignedObjectArray<const btDbvtNode*> TreeStack;

    FQueryPass PassFor(const FCollisionQuery& Query)
    {
        return PassFor(FQueryFilter(Query), Query.IgnoreBody, Query.IgnoreOwnerId);
    }

    FQueryPass PassFor(const FQueryFilter& Filter, const FPhysicsBody* IgnoreBody, uint64 IgnoreOwnerId)
    {
        return {World, Broadphase, TreeStack, QueryOnly.MayBlock(Filter) ? &QueryOnly : nullptr,
                FCandidateTest(Filter, IgnoreBody, IgnoreOwnerId)};
    }
    // Pairs in contact at the end of the last step, by body ids.
    std::unordered_set<uint64> TouchingPairs;
    std::unordered_set<uint64> NextTouchingPairs;
};

} // namespace Engine::Detail
