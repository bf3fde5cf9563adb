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
    FSweepCallback(const FCandidateTest& InTest, const btVector3& From, const btVector3& To)
        : ClosestConvexResultCallback(From, To), Test(InTest)
    {}

    bool needsCollision(btBroadphaseProxy* Proxy) const override { return Test.Blocks(*Proxy); }

private:
    const FCandidateTest& Test;
};

// The deepest blocking penetration of a probe object, as the direction that
// pushes the probe out and the depth to push.
class FPenetrationCallback final : public btCollisionWorld::ContactResultCallback
{
public:
    FPenetrationCallback(const FCandidateTest& InTest, const btCollisionObject& InProbe) : Test(InTest), Probe(InProbe)
    {}

    bool needsCollision(btBroadphaseProxy* Proxy) const override { return Test.Blocks(*Proxy); }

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
    const FCandidateTest& Test;
    const btCollisionObject& Probe;
};

bool SweepNative(const FQueryPass& Pass, const btConvexShape& Shape, const FQuat& Rotation, const FVector& Start,
                 const FVector& End, FPhysicsHit& OutHit)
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
    FSweepCallback Callback(Pass.Test, From.getOrigin(), To.getOrigin());
    Pass.SolverWorld.convexSweepTest(&Shape, From, To, Callback);
    if (Pass.QueryOnly)
    {
        // The callback keeps the nearest hit of all it is handed.
        btVector3 Min, Max, EndMin, EndMax;
        Shape.getAabb(From, Min, Max);
        Shape.getAabb(To, EndMin, EndMax);
        Min.setMin(EndMin);
        Max.setMax(EndMax);
        Pass.QueryOnly->ForEachCandidate(Min, Max, Pass.Test, [&](btCollisionObject& Object) {
            btCollisionWorld::objectQuerySingle(&Shape, From, To, &Object, Object.getCollisionShape(),
                                                Object.getWorldTransform(), Callback, 0.f);
        });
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
bool FindPenetration(const FQueryPass& Pass, btConvexShape& Shape, const FQuat& Rotation, const FVector& Location,
                     FVector& OutPush, float& OutDepth)
{
    btCollisionObject Probe;
    Probe.setCollisionShape(&Shape);
    Probe.setWorldTransform(ToBulletTransform(Rotation, Location));
    FPenetrationCallback Callback(Pass.Test, Probe);
    Pass.SolverWorld.contactTest(&Probe, Callback);
    if (Pass.QueryOnly)
    {
        btVector3 Min, Max;
        Shape.getAabb(Probe.getWorldTransform(), Min, Max);
        Pass.QueryOnly->ForEachCandidate(Min, Max, Pass.Test, [&](btCollisionObject& Object) {
            Pass.SolverWorld.contactPairTest(&Probe, &Object, Callback);
        });
    }
    OutPush = Callback.PushDirection;
    OutDepth = Callback.DeepestDepth;
    return OutDepth > OverlapTolerance;
}
} // namespace

bool FPhysicsScene::SweepSingle(const FPhysicsBody& Body, const FVector& Start, const FVector& End,
                                const FQuat& Rotation, FPhysicsHit& OutHit) const
{
    return SweepNative(Native->PassFor(FCollisionQuery::ForBody(Body)), *Body.NativeShape, Rotation, Start, End,
                       OutHit);
}

bool FPhysicsScene::SweepSingle(const FCollisionShape& Shape, const FQuat& Rotation, const FVector& Start,
                                const FVector& End, const FCollisionQuery& Query, FPhysicsHit& OutHit) const
{
    const std::shared_ptr<btConvexShape> NativeShape = Native->Shapes.Find(Shape);
    return SweepNative(Native->PassFor(Query), *NativeShape, Rotation, Start, End, OutHit);
}

bool FPhysicsScene::OverlapBlocking(const FCollisionShape& Shape, const FTransform& Transform,
                                    const FCollisionQuery& Query) const
{
    const std::shared_ptr<btConvexShape> NativeShape = Native->Shapes.Find(Shape.Scaled(Transform.GetScale3D()));
    FVector Push;
    float Depth = 0.f;
    return FindPenetration(Native->PassFor(Query), *NativeShape, Transform.GetRotation(), Transform.GetLocation(), Push,
                           Depth);
}

// Pushes the shape out along its deepest penetration, a few times over, which
// frees it from a wall, a floor or a corner; a place that is still blocked, or
// lies farther than MaxDistance away, counts as none.
std::optional<FVector> FPhysicsScene::FindFreeLocation(const FCollisionShape& Shape, const FQuat& Rotation,
                                                       const FVector& Location, const FCollisionQuery& Query,
                                                       float MaxDistance) const
{
    const std::shared_ptr<btConvexShape> NativeShape = Native->Shapes.Find(Shape);
    const FQueryPass Pass = Native->PassFor(Query);
    FVector Candidate = Location;
    for (int Step = 0; Step <= MaxPushOutSteps; ++Step)
    {
        FVector Push;
        float Depth = 0.f;
        if (!FindPenetration(Pass, *NativeShape, Rotation, Candidate, Push, Depth))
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
