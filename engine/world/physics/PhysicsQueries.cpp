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

// One sweep of a shape that only translates: its candidates from the
// solver's broadphase and from the query-only bodies, each handed to
// Bullet's narrow phase, which keeps the nearest hit. Bullet's own
// convexSweepTest would also work out an angular motion, of which there is
// none, and make and fill a stack for walking the trees on every call.
class FSweep final : public btDbvt::ICollide
{
public:
    FSweep(const FQueryPass& InPass, const btConvexShape& InShape, const btTransform& InFrom, const btTransform& InTo)
        : Pass(InPass), Shape(InShape), From(InFrom), To(InTo), Result(From.getOrigin(), To.getOrigin())
    {}

    const btCollisionWorld::ClosestConvexResultCallback& Run()
    {
        WalkSolverBroadphase();
        if (Pass.QueryOnly)
        {
            btVector3 Min, Max, EndMin, EndMax;
            Shape.getAabb(From, Min, Max);
            Shape.getAabb(To, EndMin, EndMax);
            Min.setMin(EndMin);
            Max.setMax(EndMax);
            Pass.QueryOnly->ForEachCandidate(Min, Max, Pass.Test, [this](btCollisionObject& Object) { Test(Object); });
        }
        return Result;
    }

    void Process(const btDbvtNode* Leaf) override
    {
        const auto* const Proxy = static_cast<const btBroadphaseProxy*>(Leaf->data);
        if (Pass.Test.Blocks(*Proxy))
        {
            Test(*static_cast<btCollisionObject*>(Proxy->m_clientObject));
        }
    }

private:
    // The shape's box swept along the ray from start to end, through both of
    // the broadphase's trees.
    void WalkSolverBroadphase()
    {
        btVector3 ShapeMin, ShapeMax;
        Shape.getAabb(btTransform(From.getBasis()), ShapeMin, ShapeMax);
        const btVector3 Delta = To.getOrigin() - From.getOrigin();
        const btVector3 Direction = Delta.fuzzyZero() ? btVector3(0.f, 0.f, 0.f) : Delta.normalized();
        btVector3 Inverse;
        unsigned int Signs[3];
        for (int Axis = 0; Axis < 3; ++Axis)
        {
            Inverse[Axis] = Direction[Axis] == 0.f ? btScalar(BT_LARGE_FLOAT) : 1.f / Direction[Axis];
            Signs[Axis] = Inverse[Axis] < 0.f;
        }
        const btScalar LambdaMax = Direction.dot(Delta);
        for (const btDbvt& Tree : Pass.SolverBroadphase.m_sets)
        {
            Tree.rayTestInternal(Tree.m_root, From.getOrigin(), To.getOrigin(), Inverse, Signs, LambdaMax, ShapeMin,
                                 ShapeMax, Pass.TreeStack, *this);
        }
    }

    void Test(btCollisionObject& Object)
    {
        // Nothing is nearer than a hit at the start.
        if (Result.m_closestHitFraction > 0.f)
        {
            btCollisionWorld::objectQuerySingle(&Shape, From, To, &Object, Object.getCollisionShape(),
                                                Object.getWorldTransform(), Result, 0.f);
        }
    }

    const FQueryPass& Pass;
    const btConvexShape& Shape;
    const btTransform& From;
    const btTransform& To;
    btCollisionWorld::ClosestConvexResultCallback Result;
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
    // One rotation for both ends; a sphere is the same however it is turned.
    const btTransform From = Shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE
                                 ? btTransform(btMatrix3x3::getIdentity(), ToBulletVector(Start))
                                 : ToBulletTransform(Rotation, Start);
    const btTransform To(From.getBasis(), ToBulletVector(End));
    FSweep Sweep(Pass, Shape, From, To);
    const btCollisionWorld::ClosestConvexResultCallback& Callback = Sweep.Run();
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
    // The body's own settings, as it keeps them for the broadphase: the same
    // query as FCollisionQuery::ForBody, without reading its responses again.
    const FQueryPass Pass =
        Native->PassFor(FQueryFilter(FFilterBits{Body.FilterGroup, Body.FilterMask}), &Body, Body.GetOwnerId());
    return SweepNative(Pass, *Body.NativeShape, Rotation, Start, End, OutHit);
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
