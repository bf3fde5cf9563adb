/*
 * Exercises the physics scene that wraps Bullet: units, sweeps, overlaps, impulses, sleep,
 * contacts and lifetimes. Box and Sphere fill in a setup, the scene turns it into a body owned by
 * the test's unique_ptr, and resetting that pointer takes the body out of the scene. Simulated
 * time passes only through Scene.Step, while sweeps and overlaps answer at once from where the
 * bodies are now. Lengths are centimetres on this side, and two tests look through GetNativeBody
 * at the Bullet objects beneath.
 */
#include "world/physics/PhysicsScene.h"

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Engine::Detail;

namespace
{
// A sixtieth of a second, so 60 steps make one simulated second in the step counts below.
constexpr float Step = 1.f / 60.f;

// HalfExtent is measured from the centre, so 50 on each axis makes a 100 cm cube. A box that does
// not simulate is WorldStatic, which is how the tests get floors and walls.
FPhysicsBodySetup Box(const FVector& Location, const FVector& HalfExtent, bool bSimulate = false)
{
    FPhysicsBodySetup Setup;
    Setup.Shape = FCollisionShape::MakeBox(HalfExtent);
    Setup.Transform = FTransform(FQuat::Identity, Location);
    Setup.bSimulatePhysics = bSimulate;
    Setup.ObjectType = bSimulate ? ECC_PhysicsBody : ECC_WorldStatic;
    return Setup;
}

// Unlike a box, a sphere that does not simulate is WorldDynamic. Tests that set responses by
// channel rely on this difference to tell a sphere from a wall or the floor.
FPhysicsBodySetup Sphere(const FVector& Location, float Radius, bool bSimulate = false)
{
    FPhysicsBodySetup Setup;
    Setup.Shape = FCollisionShape::MakeSphere(Radius);
    Setup.Transform = FTransform(FQuat::Identity, Location);
    Setup.bSimulatePhysics = bSimulate;
    Setup.ObjectType = bSimulate ? ECC_PhysicsBody : ECC_WorldDynamic;
    return Setup;
}

// A scene with a floor whose top lies at Z = 0.
class PhysicsSceneTest : public ::testing::Test
{
protected:
    PhysicsSceneTest() { Floor = Scene.CreateBody(Box({0.f, 0.f, -50.f}, {2000.f, 2000.f, 50.f})); }

    void Run(float Seconds)
    {
        // Adding a half rounds to the nearest whole number of steps, because the float division
        // may land just under it: 0.25 s gives 15 steps and 1.5 s gives 90.
        for (int Index = 0; Index < static_cast<int>(Seconds / Step + 0.5f); ++Index)
        {
            Scene.Step(Step);
        }
    }

    // A 100 cm cube resting on the floor, settled and asleep.
    std::unique_ptr<FPhysicsBody> RestingCube(const FVector& Where = {0.f, 0.f, 50.f})
    {
        std::unique_ptr<FPhysicsBody> Cube = Scene.CreateBody(Box(Where, {50.f, 50.f, 50.f}, true));
        // Allows up to 600 steps, ten simulated seconds, and returns the cube whether or not it
        // fell asleep, so a test that depends on sleep has to assert it. The steps also advance
        // everything else in the scene.
        for (int Index = 0; Index < 60 * 10 && Cube->IsAwake(); ++Index)
        {
            Scene.Step(Step);
        }
        return Cube;
    }

    // Declared before Floor because members are destroyed in reverse order: the floor leaves while
    // its scene still exists.
    FPhysicsScene Scene;
    std::unique_ptr<FPhysicsBody> Floor;
};

TEST_F(PhysicsSceneTest, EngineUnitsBecomeMetresOnlyInsideBullet)
{
    // Both position and radius are divided by 100 on the way into Bullet: (100, 200, 300) becomes
    // (1, 2, 3) and 25 becomes 0.25. GetTransform must undo this, so callers see centimetres
    // again.
    std::unique_ptr<FPhysicsBody> Body = Scene.CreateBody(Sphere({100.f, 200.f, 300.f}, 25.f));
    const btVector3 Origin = Body->GetNativeBody()->getWorldTransform().getOrigin();
    EXPECT_FLOAT_EQ(Origin.x(), 1.f);
    EXPECT_FLOAT_EQ(Origin.y(), 2.f);
    EXPECT_FLOAT_EQ(Origin.z(), 3.f);
    const btSphereShape* Shape = static_cast<const btSphereShape*>(Body->GetNativeBody()->getCollisionShape());
    EXPECT_FLOAT_EQ(Shape->getRadius(), 0.25f);
    EXPECT_TRUE(Body->GetTransform().GetLocation().Equals({100.f, 200.f, 300.f}, 1e-3f));
    EXPECT_FLOAT_EQ(Scene.GetGravityZ(), -980.f);

    // Mass in kilograms: 1000 cm³ of water, and a set mass; an impulse in
    // kg·cm/s gives a velocity in cm/s.
    std::unique_ptr<FPhysicsBody> Cube = Scene.CreateBody(Box({0.f, 0.f, 1000.f}, {5.f, 5.f, 5.f}, true));
    EXPECT_FLOAT_EQ(Cube->GetMass(), 1.f);
    FPhysicsBodySetup HeavySetup = Sphere({500.f, 0.f, 1000.f}, 10.f, true);
    // A set mass takes the place of the one worked out from the volume. The impulse of 400 on 4 kg
    // then gives 100 cm/s.
    HeavySetup.MassKg = 4.f;
    std::unique_ptr<FPhysicsBody> Heavy = Scene.CreateBody(HeavySetup);
    Heavy->AddImpulse({400.f, 0.f, 0.f});
    EXPECT_TRUE(Heavy->GetLinearVelocity().Equals({100.f, 0.f, 0.f}, 1e-3f));

    // A second of free fall gains 980 cm/s.
    Run(1.f);
    EXPECT_NEAR(Cube->GetLinearVelocity().Z, -980.f, 10.f);
    // One second of free fall covers about 490 cm, so asking for 480 leaves a margin. The cube
    // starts 1000 cm up and does not reach the floor in that time, which would spoil the speed
    // check.
    EXPECT_LT(Cube->GetTransform().GetLocation().Z, 1000.f - 480.f);
}

TEST_F(PhysicsSceneTest, SweepStopsShortOfTheFirstBlockingHitInCentimetres)
{
    std::unique_ptr<FPhysicsBody> Ball = Scene.CreateBody(Sphere({0.f, 0.f, 100.f}, 10.f));
    FPhysicsHit Hit;
    ASSERT_TRUE(Scene.SweepSingle(*Ball, {0.f, 0.f, 100.f}, {0.f, 0.f, -100.f}, FQuat::Identity, Hit));
    EXPECT_EQ(Hit.Body, Floor.get());
    // A ball of radius 10 touches the floor with its centre at Z = 10. The sweep may stop slightly
    // above that but not below, so a body moved to Hit.Location does not end up inside what it
    // hit.
    EXPECT_NEAR(Hit.Location.Z, 10.f, 0.3f);
    EXPECT_GE(Hit.Location.Z, 10.f);
    // Time is the fraction of the whole path, here about 90 of 200 cm or 0.45, and Distance is the
    // same stretch in centimetres.
    EXPECT_NEAR(Hit.Time, (100.f - Hit.Location.Z) / 200.f, 1e-4f);
    EXPECT_NEAR(Hit.Distance, 100.f - Hit.Location.Z, 1e-3f);
    EXPECT_NEAR(Hit.ImpactPoint.Z, 0.f, 0.3f);
    EXPECT_TRUE(Hit.ImpactNormal.Equals(FVector::UpVector, 1e-3f));
    EXPECT_FALSE(Hit.bStartPenetrating);

    // The nearer of two blocking bodies wins; moving away from one is free.
    std::unique_ptr<FPhysicsBody> Wall = Scene.CreateBody(Box({200.f, 0.f, 100.f}, {10.f, 100.f, 100.f}));
    std::unique_ptr<FPhysicsBody> FarWall = Scene.CreateBody(Box({400.f, 0.f, 100.f}, {10.f, 100.f, 100.f}));
    ASSERT_TRUE(Scene.SweepSingle(*Ball, {0.f, 0.f, 100.f}, {600.f, 0.f, 100.f}, FQuat::Identity, Hit));
    EXPECT_EQ(Hit.Body, Wall.get());
    // The near wall's face is at 200 - 10 = 190, and the ball's radius takes off another 10. The
    // far wall would have given about 380.
    EXPECT_NEAR(Hit.Location.X, 180.f, 0.3f);
    EXPECT_TRUE(Hit.ImpactNormal.Equals({-1.f, 0.f, 0.f}, 1e-3f));
    EXPECT_FALSE(Scene.SweepSingle(*Ball, {0.f, 0.f, 100.f}, {-600.f, 0.f, 100.f}, FQuat::Identity, Hit));
    // A miss still fills in Hit, with Location at the end of the path, so a mover can go to
    // Hit.Location in either case.
    EXPECT_EQ(Hit.Location, FVector(-600.f, 0.f, 100.f));
}

TEST_F(PhysicsSceneTest, SweepHitsOnlyWhatBothSidesBlock)
{
    struct FCase
    {
        const char* Name;
        ECollisionResponse MoverToWall;
        ECollisionResponse WallToMover;
        ECollisionEnabled::Type WallEnabled;
        bool bSameOwner;
        bool bHits;
    };
    // The first two rows hit. Each later row changes one thing from the first and must let the
    // mover through, so a hit needs Block from both sides, a wall that is open to queries, and two
    // different owners.
    const FCase Cases[] = {
        {"both block", ECR_Block, ECR_Block, ECollisionEnabled::QueryAndPhysics, false, true},
        {"wall query only", ECR_Block, ECR_Block, ECollisionEnabled::QueryOnly, false, true},
        {"wall overlaps", ECR_Block, ECR_Overlap, ECollisionEnabled::QueryAndPhysics, false, false},
        {"mover overlaps", ECR_Overlap, ECR_Block, ECollisionEnabled::QueryAndPhysics, false, false},
        {"mover ignores", ECR_Ignore, ECR_Block, ECollisionEnabled::QueryAndPhysics, false, false},
        {"wall ignores", ECR_Block, ECR_Ignore, ECollisionEnabled::QueryAndPhysics, false, false},
        {"wall physics only", ECR_Block, ECR_Block, ECollisionEnabled::PhysicsOnly, false, false},
        {"wall no collision", ECR_Block, ECR_Block, ECollisionEnabled::NoCollision, false, false},
        {"same owner", ECR_Block, ECR_Block, ECollisionEnabled::QueryAndPhysics, true, false},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FPhysicsBodySetup WallSetup = Box({200.f, 0.f, 100.f}, {10.f, 100.f, 100.f});
        // Each side sets its response to the other's object type: the helpers make the wall
        // WorldStatic and the mover WorldDynamic.
        WallSetup.Responses.SetResponse(ECC_WorldDynamic, Case.WallToMover);
        WallSetup.CollisionEnabled = Case.WallEnabled;
        // The mover's owner is 7 in each case, so 7 on the wall makes the two share an owner, and
        // bodies that do so pass through each other.
        WallSetup.OwnerId = Case.bSameOwner ? 7 : 0;
        std::unique_ptr<FPhysicsBody> Wall = Scene.CreateBody(WallSetup);
        FPhysicsBodySetup MoverSetup = Sphere({0.f, 0.f, 100.f}, 10.f);
        MoverSetup.Responses.SetResponse(ECC_WorldStatic, Case.MoverToWall);
        MoverSetup.OwnerId = 7;
        // Wall and mover belong to this pass of the loop. Their pointers go out of scope at its
        // end, which clears the scene for the next case.
        std::unique_ptr<FPhysicsBody> Mover = Scene.CreateBody(MoverSetup);

        FPhysicsHit Hit;
        // The mover starts inside its own shape and must not hit itself.
        EXPECT_EQ(Scene.SweepSingle(*Mover, {0.f, 0.f, 100.f}, {400.f, 0.f, 100.f}, FQuat::Identity, Hit), Case.bHits);
        EXPECT_EQ(Hit.Body, Case.bHits ? Wall.get() : nullptr);
    }
}

TEST_F(PhysicsSceneTest, OverlapAndFreePlace)
{
    std::unique_ptr<FPhysicsBody> Wall = Scene.CreateBody(Box({0.f, 300.f, 200.f}, {200.f, 50.f, 200.f}));
    FPhysicsBodySetup GhostSetup = Box({0.f, -300.f, 200.f}, {50.f, 50.f, 50.f});
    // Answers Overlap on all channels, so it must neither count as blocking nor push the ball
    // away.
    GhostSetup.Responses.SetAllChannels(ECR_Overlap);
    std::unique_ptr<FPhysicsBody> Ghost = Scene.CreateBody(GhostSetup);
    const FCollisionShape Ball = FCollisionShape::MakeSphere(5.f);
    const FCollisionShape Capsule = FCollisionShape::MakeCapsule(20.f, 50.f);
    FCollisionQuery Query;

    struct FCase
    {
        const char* Name;
        FCollisionShape Shape;
        FVector Location;
        bool bBlocked;
        bool bFreePlace;
        FVector FreeNear;
    };
    // The expected places lie about 0.2 cm clear of contact. A ball of radius 5 ends at Z = 5.2
    // above the floor and at Y = 244.8 before the wall's face at 250, and the capsule, whose half
    // height of 50 includes its caps, at Z = 50.2. In the corner both corrections apply together.
    // The ball deep in the wall would have to move at least 55 cm to come free, and is the one
    // case without an answer.
    const FCase Cases[] = {
        {"in the open", Ball, {0.f, 0.f, 100.f}, false, true, {0.f, 0.f, 100.f}},
        {"just clear of the floor", Ball, {0.f, 0.f, 5.5f}, false, true, {0.f, 0.f, 5.5f}},
        {"in an overlap-only body", Ball, {0.f, -300.f, 200.f}, false, true, {0.f, -300.f, 200.f}},
        {"sunk into the floor", Ball, {0.f, 0.f, 2.f}, true, true, {0.f, 0.f, 5.2f}},
        {"in the wall's face", Ball, {0.f, 252.f, 200.f}, true, true, {0.f, 244.8f, 200.f}},
        {"in the corner of wall and floor", Ball, {0.f, 252.f, 2.f}, true, true, {0.f, 244.8f, 5.2f}},
        {"capsule through the floor", Capsule, {0.f, 0.f, 40.f}, true, true, {0.f, 0.f, 50.2f}},
        {"deep inside the wall", Ball, {0.f, 300.f, 200.f}, true, false, {}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(Scene.OverlapBlocking(Case.Shape, FTransform(FQuat::Identity, Case.Location), Query), Case.bBlocked);
        const std::optional<FVector> Free =
            Scene.FindFreeLocation(Case.Shape, FQuat::Identity, Case.Location, Query, 20.f);
        // Stops the test on a mismatch.
        ASSERT_EQ(Free.has_value(), Case.bFreePlace);
        if (Free)
        {
            EXPECT_TRUE(Free->Equals(Case.FreeNear, 0.5f)) << Free->X << " " << Free->Y << " " << Free->Z;
            // Lying near the expected point does not prove the place is clear, so the result is
            // put through the same overlap test that found the start blocked.
            EXPECT_FALSE(Scene.OverlapBlocking(Case.Shape, FTransform(FQuat::Identity, *Free), Query));
        }
    }
}

TEST_F(PhysicsSceneTest, ImpulseMovesARestingBodyAndWakesItFromSleep)
{
    // The cube's sides are 100 cm, which makes a cubic metre, and at the density of water that is
    // the 1000 kg used in the sums below.
    std::unique_ptr<FPhysicsBody> Cube = RestingCube();
    ASSERT_FALSE(Cube->IsAwake()) << "a cube left on the floor goes to sleep";
    const FVector Before = Cube->GetTransform().GetLocation();
    EXPECT_NEAR(Before.Z, 50.f, 1.f);

    // 1000 kg pushed with 300000 kg·cm/s at its centre moves off at 300 cm/s.
    Cube->AddImpulseAtLocation({300000.f, 0.f, 0.f}, Before);
    EXPECT_TRUE(Cube->IsAwake());
    EXPECT_TRUE(Cube->GetLinearVelocity().Equals({300.f, 0.f, 0.f}, 1.f));
    Run(0.25f);
    const FVector After = Cube->GetTransform().GetLocation();
    // At 300 cm/s a quarter of a second covers at most 75 cm. Friction with the floor takes part
    // of that, so the check asks for 30.
    EXPECT_GT(After.X - Before.X, 30.f);
    EXPECT_NEAR(After.Y, Before.Y, 1.f);

    // Off the centre the same push also turns it.
    std::unique_ptr<FPhysicsBody> Other = RestingCube({0.f, 400.f, 50.f});
    // The push runs along Y but acts 40 cm along X from the centre, which gives it a lever arm and
    // so a turn about Z.
    Other->AddImpulseAtLocation({0.f, 100000.f, 0.f}, Other->GetTransform().GetLocation() + FVector(40.f, 0.f, 0.f));
    EXPECT_GT(Other->GetAngularVelocity().Size(), 0.1f);

    // A body that does not simulate takes no impulse.
    Floor->AddImpulseAtLocation({300000.f, 0.f, 0.f}, FVector::ZeroVector);
    EXPECT_EQ(Floor->GetLinearVelocity(), FVector::ZeroVector);
}

TEST_F(PhysicsSceneTest, QueryOnlyBodiesAreSweptButNeverTouchTheSolver)
{
    FPhysicsBodySetup PlateSetup = Box({0.f, 0.f, 100.f}, {100.f, 100.f, 5.f});
    PlateSetup.CollisionEnabled = ECollisionEnabled::QueryOnly;
    std::unique_ptr<FPhysicsBody> Plate = Scene.CreateBody(PlateSetup);
    std::unique_ptr<FPhysicsBody> Ball = Scene.CreateBody(Sphere({0.f, 0.f, 300.f}, 10.f, true));

    FPhysicsHit Hit;
    // The sweep sees the plate although the solver does not: both ask about the same two bodies,
    // and only the kind of question differs.
    EXPECT_TRUE(Scene.SweepSingle(*Ball, {0.f, 0.f, 300.f}, {0.f, 0.f, 0.f}, FQuat::Identity, Hit));
    EXPECT_EQ(Hit.Body, Plate.get());
    Run(1.5f);
    // Falling from 300 to the floor takes about 0.8 s, so 1.5 s is enough to land. A ball held up
    // by the plate, whose top is at 105, would rest at 115 instead of 10.
    EXPECT_LT(Ball->GetTransform().GetLocation().Z, 20.f) << "the ball falls through the plate onto the floor";

    // Moving a body updates where queries find it.
    Plate->SetTransform(FTransform(FQuat::Identity, {1000.f, 0.f, 100.f}));
    EXPECT_FALSE(Scene.SweepSingle(FCollisionShape::MakeSphere(10.f), FQuat::Identity, {0.f, 0.f, 300.f},
                                   {0.f, 0.f, 120.f}, FCollisionQuery(), Hit));
    // No step runs between the move and this sweep, so SetTransform alone has to bring the queries
    // up to date.
    EXPECT_TRUE(Scene.SweepSingle(FCollisionShape::MakeSphere(10.f), FQuat::Identity, {1000.f, 0.f, 300.f},
                                  {1000.f, 0.f, 0.f}, FCollisionQuery(), Hit));
    EXPECT_EQ(Hit.Body, Plate.get());
}

TEST_F(PhysicsSceneTest, QueryOnlyBodiesStayFoundWhileOthersComeGoAndChange)
{
    std::vector<std::unique_ptr<FPhysicsBody>> Posts;
    for (const float X : {0.f, 300.f, 600.f})
    {
        FPhysicsBodySetup Setup = Sphere({X, 0.f, 100.f}, 20.f);
        Setup.CollisionEnabled = ECollisionEnabled::QueryOnly;
        Posts.push_back(Scene.CreateBody(Setup));
    }
    // What a ball dropped at X first meets.
    const auto FirstHitAt = [this](float X) {
        FPhysicsHit Hit;
        // The result can be dropped because Hit.Body tells enough. The X values used lie within
        // the floor's 2000 cm, so a ball that meets no post goes on to the floor, and the floor as
        // the answer means that no post was there.
        Scene.SweepSingle(FCollisionShape::MakeSphere(10.f), FQuat::Identity, {X, 0.f, 300.f}, {X, 0.f, -100.f},
                          FCollisionQuery(), Hit);
        return Hit.Body;
    };
    EXPECT_EQ(FirstHitAt(0.f), Posts[0].get());

    Posts[0].reset();
    EXPECT_EQ(FirstHitAt(0.f), Floor.get());
    // The last post is looked up right after the first has gone, since removing one entry must not
    // make the scene lose track of another.
    EXPECT_EQ(FirstHitAt(600.f), Posts[2].get());
    Posts[2]->SetTransform(FTransform(FQuat::Identity, {900.f, 0.f, 100.f}));
    EXPECT_EQ(FirstHitAt(600.f), Floor.get());
    EXPECT_EQ(FirstHitAt(900.f), Posts[2].get());

    // Into the solver's world and out of the queries' sight.
    Posts[2]->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
    EXPECT_EQ(FirstHitAt(900.f), Posts[2].get());
    Posts[1]->SetCollisionEnabled(ECollisionEnabled::NoCollision);
    EXPECT_EQ(FirstHitAt(300.f), Floor.get());
    // A query that ignores the posts' type passes them.
    FCollisionQuery Ignoring;
    // The posts are WorldDynamic spheres and the floor is a WorldStatic box, so ignoring this one
    // channel leaves the floor to be hit.
    Ignoring.Responses.SetResponse(ECC_WorldDynamic, ECR_Ignore);
    Posts[1]->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    FPhysicsHit Hit;
    ASSERT_TRUE(Scene.SweepSingle(FCollisionShape::MakeSphere(10.f), FQuat::Identity, {300.f, 0.f, 300.f},
                                  {300.f, 0.f, -100.f}, Ignoring, Hit));
    EXPECT_EQ(Hit.Body, Floor.get());
    // The default query finds the post in the same place, which shows that the miss above came
    // from the filter and not from a post lost when its collision was switched off and on.
    EXPECT_EQ(FirstHitAt(300.f), Posts[1].get());
}

// A box turned a quarter of a right angle reaches ten centimetres past a ball
// dropped just beside its unturned side.
TEST_F(PhysicsSceneTest, AQueryOnlyBodyKeepsTheTurnOfItsLastMove)
{
    FPhysicsBodySetup Setup = Box({0.f, 0.f, 100.f}, {50.f, 50.f, 50.f});
    Setup.CollisionEnabled = ECollisionEnabled::QueryOnly;
    std::unique_ptr<FPhysicsBody> Crate = Scene.CreateBody(Setup);
    // X is the crate's centre. The ball has a radius of 5 and falls 60 cm to the side, so it spans
    // 55 to 65. The unturned side at 50 misses it, while a turn of 45 degrees brings a corner out
    // to 50 times the square root of 2, about 70.7, under the ball. Comparing the body matters
    // because a hit on something else must not count.
    const auto HitsCrateAt = [&](float X) {
        FPhysicsHit Hit;
        return Scene.SweepSingle(FCollisionShape::MakeSphere(5.f), FQuat::Identity, {X + 60.f, 0.f, 300.f},
                                 {X + 60.f, 0.f, 60.f}, FCollisionQuery(), Hit) &&
               Hit.Body == Crate.get();
    };
    EXPECT_FALSE(HitsCrateAt(0.f));
    const FQuat Turn(FVector(0.f, 0.f, 1.f), FMath::DegreesToRadians(45.f));
    Crate->SetTransform(FTransform(Turn, {0.f, 0.f, 100.f}));
    EXPECT_TRUE(HitsCrateAt(0.f));
    EXPECT_TRUE(Crate->GetTransform().GetRotation().Equals(Turn, 1e-5f));

    // Moved and handed to the solver before anything looks at it.
    Crate->SetTransform(FTransform(Turn, {500.f, 0.f, 100.f}));
    // The change of mode has to carry over the transform set just before. If either the new
    // position or the turn were lost on the way, the ball would miss the crate.
    Crate->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
    EXPECT_TRUE(HitsCrateAt(500.f));
    EXPECT_TRUE(Crate->GetTransform().GetRotation().Equals(Turn, 1e-5f));
}

TEST_F(PhysicsSceneTest, BodiesOfOneSizeShareAShapeThatOutlivesItsFirstUser)
{
    std::unique_ptr<FPhysicsBody> First = Scene.CreateBody(Sphere({0.f, 0.f, 100.f}, 5.f));
    std::unique_ptr<FPhysicsBody> Second = Scene.CreateBody(Sphere({300.f, 0.f, 100.f}, 5.f));
    std::unique_ptr<FPhysicsBody> Larger = Scene.CreateBody(Sphere({600.f, 0.f, 100.f}, 6.f));
    // A bare pointer with no share in the ownership. It stays valid after First is gone because
    // Second still uses the shape.
    const btCollisionShape* const Shared = Second->GetNativeBody()->getCollisionShape();
    EXPECT_EQ(First->GetNativeBody()->getCollisionShape(), Shared);
    EXPECT_NE(Larger->GetNativeBody()->getCollisionShape(), Shared);

    First.reset();
    // The survivor still sweeps as a sphere of its radius, and a newcomer of
    // that size takes the same shape.
    FPhysicsHit Hit;
    ASSERT_TRUE(Scene.SweepSingle(*Second, {300.f, 0.f, 100.f}, {300.f, 0.f, -100.f}, FQuat::Identity, Hit));
    EXPECT_NEAR(Hit.Location.Z, 5.f, 0.3f);
    std::unique_ptr<FPhysicsBody> Third = Scene.CreateBody(Sphere({900.f, 0.f, 100.f}, 5.f));
    EXPECT_EQ(Third->GetNativeBody()->getCollisionShape(), Shared);
}

TEST_F(PhysicsSceneTest, ContactsAreReportedOnceAfterTheStepThatStartsThem)
{
    FPhysicsBodySetup Setup = Box({0.f, 0.f, 200.f}, {50.f, 50.f, 50.f}, true);
    Setup.bNotifyContacts = true;
    std::unique_ptr<FPhysicsBody> Cube = Scene.CreateBody(Setup);
    // Lands on the same floor at the same time but did not ask for contacts, so the single entry
    // expected below also shows that this cube reports none.
    std::unique_ptr<FPhysicsBody> Quiet = Scene.CreateBody(Box({500.f, 0.f, 200.f}, {50.f, 50.f, 50.f}, true));

    std::vector<FPhysicsContact> Seen;
    // Three seconds: about half a second of falling and then rest. The list is copied after each
    // step, so a list that kept old entries, or that reported a lasting touch again, would leave
    // more than one entry in Seen.
    for (int Index = 0; Index < 180; ++Index)
    {
        Scene.Step(Step);
        Seen.insert(Seen.end(), Scene.GetContacts().begin(), Scene.GetContacts().end());
    }
    ASSERT_EQ(Seen.size(), 1u);
    const FPhysicsContact& Contact = Seen[0];
    // Which of the two bodies comes first is not fixed, so both orders are accepted, and Up below
    // flips the expected sign to match.
    ASSERT_TRUE((Contact.BodyA == Cube.get() && Contact.BodyB == Floor.get()) ||
                (Contact.BodyA == Floor.get() && Contact.BodyB == Cube.get()));
    // The normal points from B towards A, and the impulse lies along it.
    const float Up = Contact.BodyA == Cube.get() ? 1.f : -1.f;
    EXPECT_NEAR(Contact.Normal.Z, Up, 1e-3f);
    EXPECT_GT(Contact.NormalImpulse.Z * Up, 0.f);
    EXPECT_NEAR(Contact.Location.Z, 0.f, 3.f);

    // A body that goes away takes its contacts with it.
    std::unique_ptr<FPhysicsBody> Second = Scene.CreateBody(Setup);
    // Placed 1 cm into the floor, so the very next step starts the contact without a fall. The
    // first cube still rests on the floor, but its contact is not new and does not add to the
    // count.
    Second->SetTransform(FTransform(FQuat::Identity, {-500.f, 0.f, 49.f}));
    Scene.Step(Step);
    ASSERT_EQ(Scene.GetContacts().size(), 1u);
    Second.reset();
    // The entries hold plain body pointers, so they must leave the list when the body is
    // destroyed, or a reader would follow a pointer to freed memory.
    EXPECT_TRUE(Scene.GetContacts().empty());
}

TEST_F(PhysicsSceneTest, SimulationSwitchesOnAndOff)
{
    std::unique_ptr<FPhysicsBody> Ball = Scene.CreateBody(Sphere({0.f, 0.f, 500.f}, 10.f));
    Run(0.5f);
    // Compared exactly, as a body that does not simulate must not be moved by a step at all.
    EXPECT_EQ(Ball->GetTransform().GetLocation().Z, 500.f);
    Ball->SetSimulatePhysics(true);
    // Bullet treats a body of zero mass as static, so switching simulation on has to give the ball
    // a mass before it can fall.
    EXPECT_GT(Ball->GetMass(), 0.f);
    Run(0.5f);
    const float Fallen = Ball->GetTransform().GetLocation().Z;
    // Half a second of fall covers about 122 cm, which leaves the ball near 378: well under the
    // limit and still far above the floor.
    EXPECT_LT(Fallen, 450.f);
    Ball->SetSimulatePhysics(false);
    Run(0.5f);
    // Exact again: the speed gained in the fall must not carry the ball on once simulation is off.
    EXPECT_EQ(Ball->GetTransform().GetLocation().Z, Fallen);
}

TEST(PhysicsSceneLifetime, BodiesMayOutliveTheirScene)
{
    auto Scene = std::make_unique<FPhysicsScene>();
    std::unique_ptr<FPhysicsBody> Body = Scene->CreateBody(Sphere({0.f, 0.f, 0.f}, 10.f, true));
    // The scene has to detach the bodies that are still alive as it goes. Body then reports no
    // scene, and its own destruction must not reach back into the freed one.
    Scene.reset();
    EXPECT_EQ(Body->GetScene(), nullptr);
    Body.reset();
}
} // namespace
