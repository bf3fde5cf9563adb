/*
 * Checks how projectiles launch, bounce, come to rest, expire and push what they hit. The fixture
 * tests spawn AvuskProjectile into a world, in some cases change its movement component, step the
 * world with Run and read back velocity, place or survival. One test calls the bounce formula
 * directly and needs no world. A projectile can be destroyed during a step, so tests in which that
 * matters hold it by a weak pointer or assert that it is still there before reading it. Sixty
 * steps make one second.
 */
#include "support/WorldTest.h"

#include "vuskProjectile.h"
#include "world/HitResult.h"
#include "world/ProjectileMovementComponent.h"
#include "world/SphereComponent.h"
#include "world/collision/CollisionProfile.h"
#include "world/physics/PhysicsScene.h"

#include <vector>

namespace
{
using ProjectileTest = WorldTest;

TEST_F(ProjectileTest, StartsAtInitialSpeedAlongItsSpawnRotation)
{
    struct FCase
    {
        FRotator Rotation;
        FVector Velocity;
    };
    // Rotations are pitch, yaw and roll in degrees, and the velocity is 3000 along the forward
    // direction. A pitch of 30 gives 3000 · cos 30 = 2598.08 forward and 3000 · sin 30 = 1500 up.
    // Roll turns the projectile about its path and changes nothing, and neither does yaw when it
    // points straight down.
    const FCase Cases[] = {
        {{0.f, 0.f, 0.f}, {3000.f, 0.f, 0.f}},
        {{0.f, 90.f, 0.f}, {0.f, 3000.f, 0.f}},
        {{0.f, -135.f, 0.f}, {-2121.32f, -2121.32f, 0.f}},
        {{30.f, 0.f, 0.f}, {2598.08f, 0.f, 1500.f}},
        {{0.f, 0.f, 70.f}, {3000.f, 0.f, 0.f}},
        {{0.f, 180.f, 0.f}, {-3000.f, 0.f, 0.f}},
        {{-60.f, -30.f, 0.f}, {1299.04f, -750.f, -2598.08f}},
        {{90.f, 0.f, 0.f}, {0.f, 0.f, 3000.f}},
        {{-90.f, 45.f, 0.f}, {0.f, 0.f, -3000.f}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << Case.Rotation.Pitch << " " << Case.Rotation.Yaw);
        AActor* const Projectile =
            World->SpawnActor<AActor>(AvuskProjectile::GetOrRegisterClass(), FVector(0.f, 0.f, 0.f), Case.Rotation);
        ASSERT_NE(Projectile, nullptr);
        // No step has run yet, so gravity has had no effect and this is the launch velocity
        // itself.
        EXPECT_TRUE(Projectile->GetVelocity().Equals(Case.Velocity, 0.05f));
        // It faces where it flies.
        EXPECT_TRUE(Projectile->GetActorForwardVector().Equals(Case.Velocity.GetSafeNormal(), 1e-4f));
    }
}

TEST_F(ProjectileTest, BouncesOffAStaticWallAndKeepsFlying)
{
    SpawnBox({300.f, 0.f, 0.f}, {10.f, 500.f, 500.f}, TEXT("BlockAll"));
    AActor* const Projectile =
        World->SpawnActor<AActor>(AvuskProjectile::GetOrRegisterClass(), FVector::ZeroVector, FRotator::ZeroRotator);
    // A step at 3000 cm/s covers 50 cm. The wall's face is at 290 and the sphere touches it with
    // its centre near 285, so the bounce falls in the sixth step and the remaining ones fly back.
    Run(10);
    // A static wall must not use the projectile up, in contrast to the simulating cube in a later
    // test.
    ASSERT_FALSE(Projectile->IsActorBeingDestroyed());
    const FVector Velocity = Projectile->GetVelocity();
    // The shot is head-on, so its whole speed lies along the wall's normal and six tenths of it
    // come back: -1800.
    EXPECT_NEAR(Velocity.X, -0.6f * 3000.f, 1.f);
    EXPECT_LT(Projectile->K2_GetActorLocation().X, 285.f);
    // It turned to face its new way.
    EXPECT_TRUE(Projectile->GetActorForwardVector().Equals(Velocity.GetSafeNormal(), 1e-3f));
}

TEST_F(ProjectileTest, LivesThreeSecondsBouncingBetweenWalls)
{
    // The walls reach 10000 cm up and down because the projectile falls as it bounces. Three
    // seconds of gravity take it about 4410 cm down, still between them.
    SpawnBox({300.f, 0.f, 0.f}, {10.f, 500.f, 10000.f}, TEXT("BlockAll"));
    SpawnBox({-300.f, 0.f, 0.f}, {10.f, 500.f, 10000.f}, TEXT("BlockAll"));
    AActor* const Projectile =
        World->SpawnActor<AActor>(AvuskProjectile::GetOrRegisterClass(), FVector::ZeroVector, FRotator::ZeroRotator);
    const TWeakObjectPtr<AActor> Weak(Projectile);
    // One step short of three seconds. The next single step must end the projectile's life, so the
    // life span is checked to the step.
    Run(179);
    ASSERT_NE(Weak.Get(), nullptr);
    EXPECT_GT(std::fabs(Projectile->GetVelocity().X), 100.f) << "still bouncing";
    Run(1);
    EXPECT_EQ(Weak.Get(), nullptr);
    // The two walls remain. The expired projectile must be gone from the world's list as well as
    // from the weak pointer.
    EXPECT_EQ(World->GetActors().size(), 2u);
}

TEST_F(ProjectileTest, FiredAtARestingCubeMovesItAndIsReclaimed)
{
    SpawnBox({0.f, 0.f, -50.f}, {2000.f, 2000.f, 50.f}, TEXT("BlockAll"));
    AActor* const Cube = SpawnBox({600.f, 0.f, 50.f}, {50.f, 50.f, 50.f}, TEXT("PhysicsActor"), true);
    // Two seconds for the cube to settle, so that a shift measured later comes from the shot and
    // not from landing.
    Run(120);
    const FVector Rest = Cube->K2_GetActorLocation();
    ASSERT_NEAR(Rest.Z, 50.f, 1.f);
    // Counted before the shot is spawned. The same number after the collection at the end means
    // that the projectile and the objects created with it have all been reclaimed.
    const int32 LiveBefore = GetNumLiveObjects();
    const TWeakObjectPtr<AActor> Shot(World->SpawnActor<AActor>(AvuskProjectile::GetOrRegisterClass(),
                                                                FVector(0.f, 0.f, 50.f), FRotator::ZeroRotator));
    ASSERT_TRUE(Shot.IsValid());
    Run(60);
    EXPECT_EQ(Shot.Get(), nullptr) << "destroyed by its own hit";
    EXPECT_GT(Cube->K2_GetActorLocation().X - Rest.X, 5.f);
    CollectGarbage();
    EXPECT_EQ(GetNumLiveObjects(), LiveBefore);
}

TEST(ProjectileBounce, KeepsSixTenthsOfTheNormalSpeedAndLosesOneFifthAlongTheSurface)
{
    // Created without an actor or a world: the bounce depends on its two arguments and the
    // component's default settings.
    const UProjectileMovementComponent* const Movement = NewObject<UProjectileMovementComponent>();
    struct FCase
    {
        const char* Name;
        FVector In;
        FVector Normal;
        FVector Out;
    };
    // The velocity is split along the normal and along the surface. The part running into the
    // surface is reversed and multiplied by 0.6, and the part along it by 0.8, so off the floor
    // -1000 becomes 600 and 1000 becomes 800. In the last row the normal part of 50 already points
    // away and is kept, while the 100 along the floor still drops to 80.
    const FCase Cases[] = {
        {"head-on into a wall", {3000.f, 0.f, 0.f}, {-1.f, 0.f, 0.f}, {-1800.f, 0.f, 0.f}},
        {"glancing off a floor", {1000.f, 0.f, -1000.f}, {0.f, 0.f, 1.f}, {800.f, 0.f, 600.f}},
        // Nothing to reflect, but the contact rubs.
        {"already leaving", {100.f, 0.f, 50.f}, {0.f, 0.f, 1.f}, {80.f, 0.f, 50.f}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        EXPECT_TRUE(Movement->ComputeBounceVelocity(Case.In, Case.Normal).Equals(Case.Out, 1e-2f));
    }
}

// Without gravity, so that only the bounce decides what speed is left.
TEST_F(ProjectileTest, StopsWhenABounceLeavesLessThanFiveUnitsPerSecond)
{
    SpawnBox({0.f, 0.f, -50.f}, {500.f, 500.f, 50.f}, TEXT("BlockAll"));
    struct FCase
    {
        const char* Name;
        FVector Velocity;
        bool bStops;
    };
    // The first two rows keep 7 · 0.6 = 4.2 and 10 · 0.6 = 6, on either side of the limit of 5.
    // The third keeps 6 · 0.8 = 4.8 along the floor and 0.6 up, together about 4.84, so it is the
    // whole speed that is compared.
    const FCase Cases[] = {
        {"4.2 left", {0.f, 0.f, -7.f}, true},
        {"6 left", {0.f, 0.f, -10.f}, false},
        {"4.8 along and 0.6 up", {6.f, 0.f, -1.f}, true},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        AActor* const Projectile = World->SpawnActor<AActor>(AvuskProjectile::GetOrRegisterClass(),
                                                             FVector(0.f, 0.f, 5.4f), FRotator::ZeroRotator);
        UProjectileMovementComponent* const Movement = MovementOf(Projectile);
        Movement->ProjectileGravityScale = 0.f;
        // Replaces the launch speed of 3000 that the spawn has already set.
        Movement->Velocity = Case.Velocity;
        // The sphere starts 0.4 cm above contact. The slowest case closes that gap at 1 cm/s in
        // about 24 steps, so 60 are enough for each case to bounce.
        Run(60);
        if (Case.bStops)
        {
            EXPECT_EQ(Movement->Velocity, FVector::ZeroVector);
            // Stopping also lets go of the component, which leaves the movement with nothing to
            // move.
            EXPECT_EQ(Movement->UpdatedComponent, nullptr);
            EXPECT_EQ(Projectile->GetVelocity(), FVector::ZeroVector);
        }
        else
        {
            EXPECT_TRUE(Movement->Velocity.Equals({0.f, 0.f, 6.f}, 1e-3f));
            EXPECT_GT(Projectile->K2_GetActorLocation().Z, 5.4f);
        }
        Projectile->Destroy();
        Run(1);
    }
}

// Under gravity a shot skimming a floor hops lower and lower until the floor
// holds it: the contact then rubs its speed away and it stops, where it
// would otherwise hover in place with the speed it had.
TEST_F(ProjectileTest, ComesToRestOnAFloorUnderGravity)
{
    SpawnBox({0.f, 0.f, -50.f}, {5000.f, 5000.f, 50.f}, TEXT("BlockAll"));
    AActor* const Projectile = World->SpawnActor<AActor>(AvuskProjectile::GetOrRegisterClass(), FVector(0.f, 0.f, 20.f),
                                                         FRotator::ZeroRotator);
    UProjectileMovementComponent* const Movement = MovementOf(Projectile);
    Movement->Velocity = {300.f, 100.f, -50.f};
    // 150 steps are 2.5 seconds, long enough to come to rest yet short of the three-second life
    // span, so the projectile is still there to be inspected.
    Run(150);
    ASSERT_FALSE(Projectile->IsActorBeingDestroyed());
    EXPECT_EQ(Movement->Velocity, FVector::ZeroVector);
    EXPECT_EQ(Movement->UpdatedComponent, nullptr);
    // The sphere's radius is 5, so this is the height at which it lies on the floor.
    EXPECT_NEAR(Projectile->K2_GetActorLocation().Z, 5.f, 0.5f);
}

TEST_F(ProjectileTest, FallsUnderTheWorldsGravityTimesItsScaleAndNeverPassesMaxSpeed)
{
    struct FCase
    {
        float GravityScale;
        float MaxSpeed;
        float VelocityZ;
    };
    // Without a limit one second of flight is exact; with it the speed holds.
    const FCase Cases[] = {{1.f, 0.f, -980.f}, {0.5f, 0.f, -490.f}, {0.f, 3000.f, 0.f}};
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.GravityScale);
        AActor* const Projectile = World->SpawnActor<AActor>(AvuskProjectile::GetOrRegisterClass(),
                                                             FVector(0.f, 0.f, 10000.f), FRotator::ZeroRotator);
        UProjectileMovementComponent* const Movement = MovementOf(Projectile);
        Movement->ProjectileGravityScale = Case.GravityScale;
        // A MaxSpeed of 0 means no limit. The first two cases need that, as falling at full
        // forward speed takes them past 3000.
        Movement->MaxSpeed = Case.MaxSpeed;
        Run(60);
        EXPECT_NEAR(Movement->Velocity.Z, Case.VelocityZ, 0.1f);
        EXPECT_NEAR(Movement->Velocity.X, 3000.f, 0.1f);
        // From a level start, one second of fall covers half the final speed: 490 cm for -980.
        // Moving each step by its end velocity would give about 498 and fail, so the move has to
        // use the average over the step.
        EXPECT_NEAR(Projectile->K2_GetActorLocation().Z, 10000.f + Case.VelocityZ / 2.f, 0.5f);
        Projectile->Destroy();
    }
    // Keeps its default settings and starts right at its speed limit, so gravity can turn the path
    // downwards but must not add to the total speed.
    AActor* const Limited = World->SpawnActor<AActor>(AvuskProjectile::GetOrRegisterClass(), FVector(0.f, 0.f, 10000.f),
                                                      FRotator::ZeroRotator);
    for (int Step = 0; Step < 60; ++Step)
    {
        Run(1);
        // Checked after each step, since a breach on the way could be hidden in the final value.
        // The small factor allows for float rounding.
        EXPECT_LE(Limited->GetVelocity().Size(), 3000.f * (1.f + 1e-6f));
    }
    EXPECT_LT(Limited->GetVelocity().Z, -800.f) << "still falls";
}

// Cube A, which reports its rigid-body contacts, drops onto cube B, resting
// on the floor. A parked projectile listens to A's hits: its OnHit runs only
// for a simulating component of another actor, so it dies exactly when A
// meets B, from the contacts the physics step found.
TEST_F(ProjectileTest, ARigidBodyContactReachesOnComponentHitAfterTheStep)
{
    SpawnBox({0.f, 0.f, -50.f}, {2000.f, 2000.f, 50.f}, TEXT("BlockAll"));
    AActor* const Lower = SpawnBox({0.f, 0.f, 50.f}, {50.f, 50.f, 50.f}, TEXT("PhysicsActor"), true);
    Run(60);
    // Built by hand in the same order as SpawnBox, which registers its box before returning and so
    // leaves no point at which to set the contact flag ahead of registration.
    AActor* const Upper =
        World->SpawnActor<AActor>(AActor::GetOrRegisterClass(), FVector(0.f, 0.f, 400.f), FRotator::ZeroRotator);
    UBoxComponent* const Dropped = NewObject<UBoxComponent>(Upper);
    Dropped->BoxExtent = FVector(50.f, 50.f, 50.f);
    Dropped->SetCollisionProfileName(FName("PhysicsActor"));
    Dropped->BodyInstance.bSimulatePhysics = true;
    Dropped->BodyInstance.bNotifyRigidBodyCollision = true;
    Upper->SetRootComponent(Dropped);
    Dropped->SetWorldLocation(FVector(0.f, 0.f, 400.f));
    Dropped->RegisterComponent();

    AvuskProjectile* const Listener = World->SpawnActor<AvuskProjectile>(
        AvuskProjectile::GetOrRegisterClass(), FVector(0.f, 5000.f, 5000.f), FRotator::ZeroRotator);
    // The listener is far from the cubes and no longer moves, so it cannot hit anything itself and
    // die of that.
    MovementOf(Listener)->StopSimulating();
    Dropped->OnComponentHit.AddDynamic(Listener, &AvuskProjectile::OnHit);
    const TWeakObjectPtr<AActor> Weak(Listener);

    int Steps = 0;
    // The bound of 120 steps is two seconds, less than the projectile's own three-second life, so
    // an expiry cannot pass for a delivered hit.
    while (Weak.IsValid() && Steps < 120)
    {
        Run(1);
        ++Steps;
    }
    ASSERT_FALSE(Weak.IsValid()) << "no contact reached the hit event";
    // The upper cube's underside starts at 350 and has 250 cm to fall to the lower one's top,
    // about 43 steps. An event within the first 20 could not come from that contact.
    EXPECT_GT(Steps, 20) << "not before A reached B";
    // A sits on B's top face, which lies at Z = 100.
    EXPECT_NEAR(Upper->K2_GetActorLocation().Z, 150.f, 10.f);
    EXPECT_NEAR(Lower->K2_GetActorLocation().Z, 50.f, 5.f);
    Run(60);
    // The floor and the two cubes are left: a second later the hit has removed the listener and
    // nothing else.
    EXPECT_EQ(World->GetActors().size(), 3u);
}
} // namespace
