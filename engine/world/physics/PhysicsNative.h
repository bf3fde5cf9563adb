#pragma once

// Bullet's side of the scene, shared by the scene's units and nobody else.

#include "world/physics/BulletUnits.h"
#include "world/physics/PhysicsScene.h"

#include <array>
#include <unordered_set>

namespace Engine::Detail
{
// Broadphase groups: bodies that take part in the simulation pair with one
// another; query-only bodies pair with nothing, so the solver never sees them.
inline constexpr int PhysicsGroup = 1 << 6;
inline constexpr int QueryGroup = 1 << 7;

inline FPhysicsBody* BodyOf(const btCollisionObject* Object)
{
    return Object ? static_cast<FPhysicsBody*>(Object->getUserPointer()) : nullptr;
}

inline bool ResponsesBlock(const FPhysicsBody& A, const FPhysicsBody& B)
{
    return A.GetResponseTo(B.GetObjectType()) == ECR_Block && B.GetResponseTo(A.GetObjectType()) == ECR_Block;
}

// Pairs for the solver: both bodies simulate-capable and blocking each other.
class FPairFilter final : public btOverlapFilterCallback
{
public:
    bool needBroadphaseCollision(btBroadphaseProxy* Proxy0, btBroadphaseProxy* Proxy1) const override;
};

// The channels that a set of responses blocks, one bit each.
inline uint32 BlockedChannels(const FCollisionResponseContainer& Responses)
{
    uint32 Channels = 0;
    for (int32 Channel = 0; Channel < ECC_MAX; ++Channel)
    {
        Channels |= Responses.EnumArray[Channel] == ECR_Block ? 1u << Channel : 0u;
    }
    return Channels;
}

// Whether a body goes to the solver's world: it simulates, or it collides
// with what does.
inline bool NeedsSolver(bool bSimulatePhysics, ECollisionEnabled::Type CollisionEnabled)
{
    return bSimulatePhysics || CollisionEnabledHasPhysics(CollisionEnabled);
}

// The worlds that one query visits, the solver's first.
struct FQueriedWorlds
{
    btCollisionWorld* Worlds[2];
    int32 Num;

    btCollisionWorld* const* begin() const { return Worlds; }
    btCollisionWorld* const* end() const { return Worlds + Num; }
};

struct FPhysicsScene::FNative
{
    btDefaultCollisionConfiguration Configuration;
    btCollisionDispatcher Dispatcher{&Configuration};
    btDbvtBroadphase Broadphase;
    btSequentialImpulseConstraintSolver Solver;
    btDiscreteDynamicsWorld World{&Dispatcher, &Broadphase, &Solver, &Configuration};
    // Bodies that the solver never needs (projectiles, triggers) live in a
    // world of their own, which only queries visit: the step neither pairs
    // nor refreshes them, and a query that blocks none of the object types
    // in it skips it altogether.
    btDbvtBroadphase QueryBroadphase;
    btCollisionWorld QueryWorld{&Dispatcher, &QueryBroadphase, &Configuration};
    // Bodies in the query world that answer queries, by object type.
    std::array<int32, ECC_MAX> QueryWorldObjectTypes{};
    FPairFilter PairFilter;

    FQueriedWorlds QueriedWorlds(uint32 QueryBlockedChannels)
    {
        for (int32 Channel = 0; Channel < ECC_MAX; ++Channel)
        {
            if ((QueryBlockedChannels & (1u << Channel)) && QueryWorldObjectTypes[Channel] > 0)
            {
                return {{&World, &QueryWorld}, 2};
            }
        }
        return {{&World, nullptr}, 1};
    }
    // Pairs in contact at the end of the last step, by body ids.
    std::unordered_set<uint64> TouchingPairs;
    std::unordered_set<uint64> NextTouchingPairs;
};

std::unique_ptr<btConvexShape> MakeNativeShape(const FCollisionShape& Shape);
} // namespace Engine::Detail
