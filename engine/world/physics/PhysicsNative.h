#pragma once

// Bullet's side of the scene, shared by the scene's units and nobody else.

#include "world/physics/BulletUnits.h"
#include "world/physics/PhysicsScene.h"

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

struct FPhysicsScene::FNative
{
    btDefaultCollisionConfiguration Configuration;
    btCollisionDispatcher Dispatcher{&Configuration};
    btDbvtBroadphase Broadphase;
    btSequentialImpulseConstraintSolver Solver;
    btDiscreteDynamicsWorld World{&Dispatcher, &Broadphase, &Solver, &Configuration};
    FPairFilter PairFilter;
    // Pairs in contact at the end of the last step, by body ids.
    std::unordered_set<uint64> TouchingPairs;
    std::unordered_set<uint64> NextTouchingPairs;
};

std::unique_ptr<btConvexShape> MakeNativeShape(const FCollisionShape& Shape);
} // namespace Engine::Detail
