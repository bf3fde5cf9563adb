// A camera with bUsePawnControlRotation turns to its pawn's control rotation,
// pitch included, in the step that the controller updates it, and what hangs
// below the camera goes with it.
#include "gameplay/CameraComponent.h"
#include "gameplay/Pawn.h"
#include "gameplay/PlayerController.h"
#include "gameplay/SkeletalMeshComponent.h"
#include "support/WorldTest.h"

#include <gtest/gtest.h>

namespace
{
constexpr float Tolerance = 1e-3f;
// As a unit vector this is about (0.814, 0.470, 0.342). Pitch and yaw are both non-zero, so losing
// either one shows.
const FRotator LookingUpAndRight(20.f, 30.f, 0.f);

// The pawn carries a chain of root, camera and arms, so the arms show whether a turn of the camera
// reaches its children. The pawn starts without a controller, and a test that needs one calls
// Possess.
class CameraTest : public WorldTest
{
protected:
    CameraTest() : Pawn(World->SpawnActor<APawn>(APawn::GetOrRegisterClass(), {0.f, 0.f, 100.f}, FRotator::ZeroRotator))
    {
        USceneComponent* const Root = NewObject<USceneComponent>(Pawn);
        Pawn->SetRootComponent(Root);
        // The root is made after the spawn, so the location is given to it again.
        Root->SetWorldLocation({0.f, 0.f, 100.f});
        Camera = NewObject<UCameraComponent>(Pawn);
        Camera->SetupAttachment(Root);
        Camera->SetRelativeLocation({-39.56f, 1.75f, 64.f});
        Arms = NewObject<USkeletalMeshComponent>(Pawn);
        Arms->SetupAttachment(Camera);
        Arms->SetRelativeLocation({10.f, 0.f, -20.f});
        // Registration comes last, when parents and relative locations are already set.
        for (UActorComponent* const Component : Pawn->GetComponents())
        {
            Component->RegisterComponent();
        }
    }

    // Marks the controller as local before it takes the pawn. The control rotation is left to the
    // caller.
    APlayerController* Possess()
    {
        auto* const Controller = World->SpawnActor<APlayerController>(APlayerController::GetOrRegisterClass(),
                                                                      FVector::ZeroVector, FRotator::ZeroRotator);
        Controller->SetLocalPlayerController(true);
        Controller->Possess(Pawn);
        return Controller;
    }

    APawn* Pawn;
    UCameraComponent* Camera;
    USkeletalMeshComponent* Arms;
};

TEST_F(CameraTest, TurnsToTheControlRotationInTheStepItChangesAndTakesItsChildrenAlong)
{
    Camera->bUsePawnControlRotation = true;
    APlayerController* const Controller = Possess();
    Controller->SetControlRotation(LookingUpAndRight);
    // A single step is the point: a camera that took up the rotation one step late would still
    // face its old way here.
    Run(1);
    EXPECT_TRUE(Camera->GetComponentRotation().Equals(LookingUpAndRight, Tolerance));
    EXPECT_TRUE(Arms->GetForwardVector().Equals(LookingUpAndRight.Vector(), Tolerance));
    // The arms' offset of (10, 0, -20) turns with the view to about (14.06, 8.12, -15.37), which
    // is added to the camera's location.
    const FVector ArmsPlace = Camera->GetComponentLocation() + LookingUpAndRight.RotateVector({10.f, 0.f, -20.f});
    EXPECT_TRUE(Arms->GetComponentLocation().Equals(ArmsPlace, Tolerance));

    // Rotation input reaches the view through the controller in one step.
    Pawn->AddControllerYawInput(15.f);
    Pawn->AddControllerPitchInput(5.f);
    Run(1);
    // Guards the two checks below, which would also pass if the input had changed nothing. The
    // amount is not checked, only that the rotation moved.
    EXPECT_FALSE(Controller->GetControlRotation().Equals(LookingUpAndRight, Tolerance));
    EXPECT_TRUE(Camera->GetComponentRotation().Equals(Controller->GetControlRotation(), Tolerance));
    EXPECT_TRUE(Arms->GetForwardVector().Equals(Controller->GetControlRotation().Vector(), Tolerance));
}

// Each case withholds one of the two things the camera needs to turn: the flag or a possessing
// controller.
struct FStillCase
{
    const char* Name;
    bool bUsePawnControlRotation;
    bool bPossessed;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const FStillCase& Case, std::ostream* Stream)
{
    *Stream << Case.Name;
}

// CameraTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CameraStillTest : public CameraTest, public ::testing::WithParamInterface<FStillCase>
{};
INSTANTIATE_TEST_SUITE_P(Cases, CameraStillTest,
                         ::testing::Values(FStillCase{"FlagClear", false, true},
                                           FStillCase{"NoController", true, false}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_P(CameraStillTest, KeepsItsRelativeRotation)
{
    Camera->bUsePawnControlRotation = GetParam().bUsePawnControlRotation;
    if (GetParam().bPossessed)
    {
        Possess()->SetControlRotation(LookingUpAndRight);
    }
    // Two steps, so a turn that came one step late would be caught as well.
    Run(2);
    EXPECT_TRUE(Camera->RelativeRotation.Equals(FRotator::ZeroRotator, Tolerance));
    // Only the pawn's facing turns it: yaw, never the view's pitch.
    EXPECT_TRUE(Camera->GetComponentRotation().Equals(Pawn->GetActorRotation(), Tolerance));
    // Checked apart from the comparison above, which would still hold if the pawn itself had
    // pitched along with the view.
    EXPECT_NEAR(Camera->GetComponentRotation().Pitch, 0.f, Tolerance);
}
} // namespace
