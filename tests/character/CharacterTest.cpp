// The character as an object: its parts, their settings, and the jump
// request it hands its movement.
#include "CharacterRoom.h"

#include "object/Class.h"
#include "support/Reflection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
using CharacterTest = CharacterRoomTest;

// Compares whole names, case included, with those that reflection lists for Struct.
bool HasMember(const UStruct* Struct, const std::string& Name)
{
    const std::vector<std::string> Names = VuskTest::MemberNames(Struct);
    return std::find(Names.begin(), Names.end(), Name) != Names.end();
}

TEST_F(CharacterTest, IsACapsuleThatCollidesAsAPawnMovedByItsCharacterMovement)
{
    // No world step runs in this test, so everything below, standing on the ground included, holds
    // for the character just as it is spawned.
    const ACharacter* const Character = SpawnCharacter();
    UCapsuleComponent* const Capsule = Character->GetCapsuleComponent();
    UCharacterMovementComponent* const Movement = Character->GetCharacterMovement();
    ASSERT_NE(Capsule, nullptr);
    ASSERT_NE(Movement, nullptr);
    EXPECT_EQ(Character->RootComponent, Capsule);
    EXPECT_EQ(Capsule->GetFName(), FName("CollisionCylinder"));
    EXPECT_EQ(Movement->GetFName(), FName("CharMoveComp"));
    EXPECT_EQ(Movement->GetOwner(), Character);
    EXPECT_EQ(Movement->UpdatedComponent, Capsule);
    EXPECT_EQ(Capsule->GetCollisionProfileName(), FName("Pawn"));
    EXPECT_EQ(Capsule->GetCollisionObjectType(), ECC_Pawn);
    EXPECT_EQ(Capsule->GetCollisionEnabled(), ECollisionEnabled::QueryAndPhysics);
    EXPECT_TRUE(Capsule->BodyInstance.IsValidBodyInstance());
    EXPECT_TRUE(Movement->PrimaryComponentTick.bCanEverTick);
    EXPECT_EQ(Movement->PrimaryComponentTick.StepPhase, EWorldStepPhase::Movement);
    EXPECT_TRUE(Movement->IsMovingOnGround());
    EXPECT_FALSE(Movement->IsFalling());

    // The settings the game tunes, in their documented units.
    EXPECT_FLOAT_EQ(Movement->MaxWalkSpeed, 600.f);
    EXPECT_FLOAT_EQ(Movement->MaxStepHeight, 45.f);
    EXPECT_FLOAT_EQ(Movement->WalkableFloorAngle, 44.765f);
    // The least upward part a floor's normal may have to be walked on, which is the cosine of the
    // angle above: cos 44.765 = 0.71.
    EXPECT_NEAR(Movement->GetWalkableFloorZ(), 0.71f, 1e-4f);
    // Equal to the world's gravity because the default GravityScale leaves it unchanged.
    EXPECT_FLOAT_EQ(Movement->GetGravityZ(), World->GetGravityZ());

    // Content reaches both parts and the movement's settings by name.
    EXPECT_TRUE(HasMember(ACharacter::GetOrRegisterClass(), "CapsuleComponent"));
    EXPECT_TRUE(HasMember(ACharacter::GetOrRegisterClass(), "CharacterMovement"));
    for (const char* Setting : {"MaxWalkSpeed", "MaxAcceleration", "BrakingDecelerationWalking", "GroundFriction",
                                "JumpZVelocity", "AirControl", "GravityScale", "MaxStepHeight", "WalkableFloorAngle"})
    {
        EXPECT_TRUE(HasMember(UCharacterMovementComponent::GetOrRegisterClass(), Setting)) << Setting;
    }
}

// Jump only raises bPressedJump and StopJumping lowers it. The movement step is what acts on the
// flag and clears it, so the character leaves the ground at Run, not at Jump.
TEST_F(CharacterTest, AJumpIsAskedForUntilTheNextMovementStepTakesOrDropsIt)
{
    ACharacter* const Character = SpawnCharacter();
    EXPECT_TRUE(Character->CanJump());
    Character->Jump();
    EXPECT_TRUE(Character->bPressedJump);
    // Withdrawn before a step has run, so the movement finds no request.
    Character->StopJumping();
    EXPECT_FALSE(Character->bPressedJump);
    Run(1);
    EXPECT_TRUE(Character->GetCharacterMovement()->IsMovingOnGround()) << "a jump let go of is not taken";

    Character->Jump();
    Run(1);
    EXPECT_FALSE(Character->bPressedJump);
    EXPECT_TRUE(Character->GetCharacterMovement()->IsFalling());
    EXPECT_FALSE(Character->CanJump()) << "no jumping in the air";

    // A class default object has no world to jump in.
    const auto* const Defaults = static_cast<const ACharacter*>(ACharacter::GetOrRegisterClass()->GetDefaultObject());
    EXPECT_FALSE(Defaults->CanJump());
}

TEST_F(CharacterTest, ItsVelocityIsWhatGetVelocityReports)
{
    ACharacter* const Character = SpawnCharacter();
    Walk(Character, FVector::ForwardVector, 10);
    const FVector Velocity = Character->GetCharacterMovement()->Velocity;
    EXPECT_GT(Velocity.X, 100.f);
    // Compared exactly: the character reports its movement's velocity and works out none of its
    // own.
    EXPECT_EQ(Character->GetVelocity(), Velocity);
    Character->Jump();
    // Five steps after the jump it is still rising, so the second comparison covers an upward
    // velocity as well as a walking one.
    Run(5);
    EXPECT_GT(Character->GetVelocity().Z, 0.f);
    EXPECT_EQ(Character->GetVelocity(), Character->GetCharacterMovement()->Velocity);
}

TEST_F(CharacterTest, ACharacterDestroyedWhileWalkingStopsAndTheWorldStepsOn)
{
    ACharacter* const Character = SpawnCharacter();
    // Stands 500 cm away, far beyond the two capsule radii of 34, and walks sideways, so the two
    // do not meet.
    ACharacter* const Other = SpawnCharacter(500.f);
    Walk(Character, FVector::ForwardVector, 5);
    // Leaves input pending that no step has used when the character is destroyed.
    Character->AddMovementInput(FVector::ForwardVector);
    Character->Destroy();
    Walk(Other, FVector::RightVector, 5);
    EXPECT_GT(Other->GetActorLocation().Y, 5.f);
    CollectGarbage();
    // Steps again after the collection, when anything in the world that still held on to the
    // destroyed character would be reaching for freed memory. Only Other may be used here.
    Walk(Other, FVector::RightVector, 5);
}
} // namespace
