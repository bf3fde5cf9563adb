// The module's projectile: what its constructor makes, and what its OnHit
// does with the hits its sphere raises.
#include "OnHitRecorder.h"
#include "support/LogCapture.h"
#include "support/WorldTest.h"

#include "object/Function.h"
#include "vuskProjectile.h"
#include "world/HitResult.h"
#include "world/ProjectileMovementComponent.h"
#include "world/SphereComponent.h"
#include "world/physics/PhysicsScene.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

namespace
{
using ProjectileClassTest = WorldTest;

TEST_F(ProjectileClassTest, ANewProjectileIsASphereBoundToItsOwnOnHit)
{
    AActor* const Defaults = Cast<AActor>(AvuskProjectile::GetOrRegisterClass()->GetDefaultObject());
    AActor* const Spawned = World->SpawnActor<AActor>(AvuskProjectile::GetOrRegisterClass(), FVector(0.f, 0.f, 500.f),
                                                      FRotator::ZeroRotator);
    AActor* const Unspawned = NewObject<AvuskProjectile>();
    for (AActor* Projectile : {Defaults, Spawned, Unspawned})
    {
        SCOPED_TRACE(Projectile->GetName().ToUtf8());
        USphereComponent* const Sphere = SphereOf(Projectile);
        ASSERT_NE(Sphere, nullptr);
        EXPECT_EQ(Sphere->GetName(), FString(TEXT("SphereComp")));
        EXPECT_EQ(Sphere->SphereRadius, 5.f);
        EXPECT_EQ(Sphere->GetCollisionProfileName(), FName("Projectile"));
        EXPECT_EQ(Sphere->GetCollisionObjectType(), ECC_GameTraceChannel1);
        EXPECT_EQ(Sphere->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
        EXPECT_EQ(Sphere->GetWalkableSlopeOverride().WalkableSlopeBehavior, WalkableSlope_Unwalkable);
        EXPECT_EQ(Sphere->GetWalkableSlopeOverride().WalkableSlopeAngle, 0.f);
        EXPECT_EQ(Sphere->CanCharacterStepUpOn, ECB_No);
        const std::vector<FScriptDelegate> Bindings = Sphere->OnComponentHit.GetBindings();
        ASSERT_EQ(Bindings.size(), 1u);
        EXPECT_EQ(Bindings[0].GetUObject(), Projectile);
        EXPECT_EQ(Bindings[0].GetFunctionName(), FName("OnHit"));
        EXPECT_TRUE(Sphere->OnComponentHit.IsBound());

        UProjectileMovementComponent* const Movement = MovementOf(Projectile);
        ASSERT_NE(Movement, nullptr);
        EXPECT_EQ(Movement->GetName(), FString(TEXT("ProjectileComp")));
        EXPECT_EQ(Movement->UpdatedComponent, Sphere);
        EXPECT_EQ(Movement->InitialSpeed, 3000.f);
        EXPECT_EQ(Movement->MaxSpeed, 3000.f);
        EXPECT_TRUE(Movement->bRotationFollowsVelocity);
        EXPECT_TRUE(Movement->bShouldBounce);
        EXPECT_TRUE(Movement->bInitialVelocityInLocalSpace);
        EXPECT_EQ(Movement->ProjectileGravityScale, 1.f);
        EXPECT_EQ(Movement->Bounciness, 0.6f);
        EXPECT_EQ(Movement->Friction, 0.2f);
        EXPECT_EQ(Projectile->InitialLifeSpan, 3.f);
    }
    // Before launch the movement holds the unit X axis; a spawn launches it.
    EXPECT_EQ(MovementOf(Unspawned)->Velocity, FVector(1.f, 0.f, 0.f));
    EXPECT_TRUE(MovementOf(Spawned)->Velocity.Equals({3000.f, 0.f, 0.f}, 1e-2f));
}

// A projectile flying along X, level with a 1000 kg box of another actor
// whose centre lies 20 cm to its side, and a wall that does not simulate.
class ProjectileHitTest : public WorldTest
{
protected:
    ProjectileHitTest()
    {
        Projectile = World->SpawnActor<AActor>(AvuskProjectile::GetOrRegisterClass(), FVector(0.f, 0.f, 1000.f),
                                               FRotator::ZeroRotator);
        Crate = SpawnBox({45.f, 20.f, 1000.f}, {40.f, 40.f, 40.f}, TEXT("PhysicsActor"));
        CrateBox = Cast<UPrimitiveComponent>(Crate->RootComponent);
        CrateBox->BodyInstance.bOverrideMass = true;
        CrateBox->BodyInstance.MassInKgOverride = 1000.f;
        CrateBox->UnregisterComponent();
        CrateBox->SetSimulatePhysics(true);
        CrateBox->RegisterComponent();
        Wall = SpawnBox({-500.f, 0.f, 1000.f}, {10.f, 100.f, 100.f}, TEXT("BlockAll"));
        WallBox = Cast<UPrimitiveComponent>(Wall->RootComponent);
    }

    void RaiseHit(UPrimitiveComponent* HitComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                  const FVector& NormalImpulse = FVector::ZeroVector, const FHitResult& Hit = FHitResult())
    {
        SphereOf(Projectile)->OnComponentHit.Broadcast(HitComp, OtherActor, OtherComp, NormalImpulse, Hit);
    }

    // The crate as OnHit leaves it when it pushes: 300000 kg·cm/s (the
    // projectile's velocity times 100) on 1000 kg, applied at the
    // projectile's centre, 20 cm to the side of the crate's. About the
    // crate's vertical axis that is 20 cm × 300000 against a moment of
    // inertia of 1000 × (80² + 80²) / 12 kg·cm²: 5.625 rad/s, and no turn
    // about the other axes. A push from anywhere off the line along the
    // push through the projectile's centre turns it otherwise.
    void ExpectPushedAtTheProjectilesCentre() const
    {
        const Engine::Detail::FPhysicsBody* const Body = CrateBox->BodyInstance.GetPhysicsBody();
        ASSERT_NE(Body, nullptr);
        EXPECT_TRUE(CrateBox->GetComponentVelocity().Equals({300.f, 0.f, 0.f}, 0.5f));
        const FVector Spin = Body->GetAngularVelocity();
        EXPECT_TRUE(Spin.Equals({0.f, 0.f, 5.625f}, 1e-3f)) << Spin.X << " " << Spin.Y << " " << Spin.Z;
    }

    AActor* Projectile;
    AActor* Crate;
    UPrimitiveComponent* CrateBox;
    AActor* Wall;
    UPrimitiveComponent* WallBox;
};

TEST_F(ProjectileHitTest, PushesASimulatingComponentOfAnotherActorFromItsOwnLocationAndDies)
{
    ASSERT_TRUE(CrateBox->IsSimulatingPhysics());
    EXPECT_TRUE(Projectile->GetVelocity().Equals({3000.f, 0.f, 0.f}, 0.05f));
    // Points of the hit away from the projectile's centre, to tell them apart.
    FHitResult Hit;
    Hit.ImpactPoint = FVector(5.f, 20.f, 1000.f);
    Hit.Location = FVector(-1000.f, -1000.f, -1000.f);
    const TWeakObjectPtr<AActor> Weak(Projectile);
    RaiseHit(WallBox, Crate, CrateBox, FVector(7.f, 8.f, 9.f), Hit);

    ExpectPushedAtTheProjectilesCentre();
    EXPECT_TRUE(Projectile->IsActorBeingDestroyed());
    EXPECT_EQ(Weak.Get(), nullptr);
    EXPECT_EQ(SphereOf(Projectile)->BodyInstance.GetPhysicsBody(), nullptr);
    World->StepWorld();
    EXPECT_EQ(std::count(World->GetActors().begin(), World->GetActors().end(), Projectile), 0);
}

TEST_F(ProjectileHitTest, IgnoresEveryOtherHit)
{
    struct FCase
    {
        const char* Name;
        AActor* OtherActor;
        UPrimitiveComponent* OtherComp;
    };
    const FCase Cases[] = {
        {"no other actor", nullptr, CrateBox},
        {"itself", Projectile, CrateBox},
        {"no other component", Crate, nullptr},
        {"a component that does not simulate", Wall, WallBox},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FHitResult Hit;
        Hit.bBlockingHit = true;
        Hit.Component = CrateBox;
        RaiseHit(SphereOf(Projectile), Case.OtherActor, Case.OtherComp, FVector(1.f, 2.f, 3.f), Hit);
        EXPECT_FALSE(Projectile->IsActorBeingDestroyed());
        EXPECT_EQ(CrateBox->GetComponentVelocity(), FVector::ZeroVector);
    }
}

// Called by name with a parameter block, as a script or the engine calls
// it: the block's values reach OnHit unchanged, the hit record as the
// caller's own, and the push follows.
TEST_F(ProjectileHitTest, IsCalledByNameThroughTheNativeTable)
{
    UFunction* const OnHit = Projectile->FindFunction(FName("OnHit"));
    ASSERT_NE(OnHit, nullptr);
    ASSERT_EQ(OnHit->GetParmsSize(), static_cast<int32>(sizeof(FOnHitParms)));
    FOnHitParms Parms{SphereOf(Projectile), Crate, CrateBox, FVector(7.f, 8.f, 9.f), FHitResult()};
    Parms.Hit.ImpactPoint = FVector(5.f, 20.f, 1000.f);
    const VuskTest::FLogCapture Log;
    const FOnHitRecorder Recorder;
    Projectile->ProcessEvent(OnHit, &Parms);

    ASSERT_EQ(Recorder.GetCalls().size(), 1u);
    const FOnHitCall& Call = Recorder.GetCalls()[0];
    EXPECT_EQ(Call.Projectile, Projectile);
    EXPECT_EQ(Call.HitComp, SphereOf(Projectile));
    EXPECT_EQ(Call.OtherActor, Crate);
    EXPECT_EQ(Call.OtherComp, CrateBox);
    EXPECT_EQ(Call.NormalImpulse, FVector(7.f, 8.f, 9.f));
    EXPECT_EQ(Call.Hit, &Parms.Hit);
    ExpectPushedAtTheProjectilesCentre();
    EXPECT_TRUE(Projectile->IsActorBeingDestroyed());
    EXPECT_THAT(Log.Texts(ELogVerbosity::Warning), testing::IsEmpty());
}

} // namespace
