#include "world/physics/PhysicsNative.h"

#include <cmath>

namespace Engine::Detail
{
namespace
{
// A mover stops this far short of what it hits, so that its next sweep does
// not start touching the surface.
constexpr float SweepPullBack = 0.1f;
// Penetration shallower than this is touching, not overlapping.
constexpr float OverlapTolerance = 0.05f;
// How far past the surface a shape pushed out of an overlap is put.
constexpr float PushOutSkin = 0.2f;
constexpr int MaxPushOutSteps = 8;

class FSweepCallback final : public btCollisionWorld::ClosestConvexResultCallback
{
public:
    FSweepCallback(const FCollisionQuery& InQuery, const btVector3& From, const btVector3& To)
        : ClosestConvexResultCallback(From, To), Query(InQuery)
    {}

    bool needsCollision(btBroadphaseProxy* Proxy) const override
    {
        const FPhysicsBody* Other = BodyOf(static_cast<const btCollisionObject*>(Proxy->m_clientObject));
        return Other && Query.Blocks(*Other);
    }

private:
    const FCollisionQuery& Query;
};

// The deepest blocking penetration of a probe object, as the direction that
// pushes the probe out and the depth to push.
class FPenetrationCallback final : public btCollisionWorld::ContactResultCallback
{
public:
    FPenetrationCallback(const FCollisionQuery& InQuery, const btCollisionObject& InProbe)
        : Query(InQuery), Probe(InProbe)
    {}

    bool needsCollision(btBroadphaseProxy* Proxy) const override
    {
        const FPhysicsBody* Other = BodyOf(static_cast<const btCollisionObject*>(Proxy->m_clientObject));
        return Other && Query.Blocks(*Other);
    }

    btScalar addSingleResult(btManifoldPoint& Point, const btCollisionObjectWrapper* Wrap0, int, int,
                             const btCollisionObjectWrapper*, int, int) override
    {
        const float Depth = -ToEngineLength(Point.getDistance());
        if (Depth > DeepestDepth)
        {
            DeepestDepth = Depth;
            // The normal points from the second object towards the first.
            const btVector3 Out =
                Wrap0->getCollisionObject() == &Probe ? Point.m_normalWorldOnB : -Point.m_normalWorldOnB;
            PushDirection = ToEngineDirection(Out).GetSafeNormal();
        }
        return 0.f;
    }

    float DeepestDepth = 0.f;
    FVector PushDirection;

private:
    const FCollisionQuery& Query;
    const btCollisionObject& Probe;
};

bool SweepNative(const FQueriedWorlds& Worlds, const btConvexShape& Shape, const FQuat& Rotation,
                 const FVector& Start, const FVector& End, const FCollisionQuery& Query, FPhysicsHit& OutHit)
{
    OutHit = FPhysicsHit();
    OutHit.Location = End;
    const FVector Delta = End - Start;
    const float Length = Delta.Size();
    if (Length <= FMath::KindaSmallNumber)
    {
        return false;
    }
    const btTransform From = ToBulletTransform(Rotation, Start);
    const btTransform To = ToBulletTransform(Rotation, End);
    FSweepCallback Callback(Query, From.getOrigin(), To.getOrigin());
    // The callback keeps the nearest hit of every world it is handed.
    for (const btCollisionWorld* World : Worlds)
    {
        World->convexSweepTest(&Shape, From, To, Callback);
    }
    if (!Callback.hasHit())
    {
        return false;
    }
    const float ContactTime = static_cast<float>(Callback.m_closestHitFraction);
    OutHit.Body = BodyOf(Callback.m_hitCollisionObject);
    OutHit.Time = std::fmax(0.f, ContactTime - SweepPullBack / Length);
    OutHit.Distance = Length * OutHit.Time;
    OutHit.Location = Start + Delta * OutHit.Time;
    OutHit.ImpactPoint = ToEngineVector(Callback.m_hitPointWorld);
    OutHit.ImpactNormal = ToEngineDirection(Callback.m_hitNormalWorld).GetSafeNormal();
    OutHit.Normal = OutHit.ImpactNormal;
    OutHit.bStartPenetrating = ContactTime <= 0.f;
    return true;
}

// The deepest blocking penetration of the shape placed there; false when free.
bool FindPenetration(const FQueriedWorlds& Worlds, btConvexShape& Shape, const FQuat& Rotation,
                     const FVector& Location, const FCollisionQuery& Query, FVector& OutPush, float& OutDepth)
{
    btCollisionObject Probe;
    Probe.setCollisionShape(&Shape);
    Probe.setWorldTransform(ToBulletTransform(Rotation, Location));
    FPenetrationCallback Callback(Query, Probe);
    for (btCollisionWorld* World : Worlds)
    {
        World->contactTest(&Probe, Callback);
    }
    OutPush = Callback.PushDirection;
    OutDepth = Callback.DeepestDepth;
    return OutDepth > OverlapTolerance;
}
} // namespace

bool FPhysicsScene::SweepSingle(const FPhysicsBody& Body, const FVector& Start, const FVector& End,
                                const FQuat& Rotation, FPhysicsHit& OutHit) const
{
    const FCollisionQuery Query = FCollisionQuery::ForBody(Body);
    return SweepNative(Native->QueriedWorlds(BlockedChannels(Query.Responses)),
                       static_cast<const btConvexShape&>(*Body.NativeShape), Rotation, Start, End, Query, OutHit);
}

bool FPhysicsScene::SweepSingle(const FCollisionShape& Shape, const FQuat& Rotation, const FVector& Start,
                                const FVector& End, const FCollisionQuery& Query, FPhysicsHit& OutHit) const
{
    const std::unique_ptr<btConvexShape> NativeShape = MakeNativeShape(Shape);
    return SweepNative(Native->QueriedWorlds(BlockedChannels(Query.Responses)), *NativeShape, Rotation, Start, End,
                       Query, OutHit);
}

bool FPhysicsScene::OverlapBlocking(const FCollisionShape& Shape, const FTransform& Transform,
                                    const FCollisionQuery& Query) const
{
    const std::unique_ptr<btConvexShape> NativeShape = MakeNativeShape(Shape.Scaled(Transform.GetScale3D()));
    FVector Push;
    float Depth = 0.f;
    return FindPenetration(Native->QueriedWorlds(BlockedChannels(Query.Responses)), *NativeShape,
                           Transform.GetRotation(), Transform.GetLocation(), Query, Push, Depth);
}

// Pushes the shape out along its deepest penetration, a few times over, which
// frees it from a wall, a floor or a corner; a place that is still blocked, or
// lies farther than MaxDistance away, counts as none.
std::optional<FVector> FPhysicsScene::FindFreeLocation(const FCollisionShape& Shape, const FQuat& Rotation,
                                                       const FVector& Location, const FCollisionQuery& Query,
                                                       float MaxDistance) const
{
    const std::unique_ptr<btConvexShape> NativeShape = MakeNativeShape(Shape);
    const FQueriedWorlds Worlds = Native->QueriedWorlds(BlockedChannels(Query.Responses));
    FVector Candidate = Location;
    for (int Step = 0; Step <= MaxPushOutSteps; ++Step)
    {
        FVector Push;
        float Depth = 0.f;
        if (!FindPenetration(Worlds, *NativeShape, Rotation, Candidate, Query, Push, Depth))
        {
            return Candidate;
        }
        if (Step == MaxPushOutSteps || Push.IsNearlyZero())
        {
            break;
        }
        Candidate += Push * (Depth + PushOutSkin);
        if (FVector::Dist(Candidate, Location) > MaxDistance)
        {
            break;
        }
    }
    return std::nullopt;
}
} // namespace Engine::Detail
