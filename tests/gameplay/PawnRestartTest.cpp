// The pawn-restart step: who gets an input component, and when.
#include "InputTestClasses.h"
#include "gameplay/InputComponent.h"
#include "gameplay/PlayerController.h"
#include "object/BlueprintGeneratedClass.h"
#include "support/WorldTest.h"

#include <gtest/gtest.h>

namespace
{
class PawnRestartTest : public WorldTest
{
protected:
    template <class T>
    T* Spawn()
    {
        // Takes the class from T itself, so it serves only C++ classes. The content pawn in the
        // last test has its class made at run time and is spawned directly.
        return World->SpawnActor<T>(T::GetOrRegisterClass(), FVector::ZeroVector, FRotator::ZeroRotator);
    }
};

TEST_F(PawnRestartTest, OnlyALocalPlayerControllerGivesAPawnWithoutOneAnInputComponent)
{
    const struct
    {
        const char* Case;
        bool bPlayerController;
        bool bLocal;
        bool bHasComponent;
        bool bExpectNew;
    } Cases[] = {
        {"local player controller", true, true, false, true},
        {"player controller of another machine", true, false, false, false},
        {"a controller that is no player's", false, false, false, false},
        {"a pawn that has an input component", true, true, true, false},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Case);
        AInputTestPawn* const Pawn = Spawn<AInputTestPawn>();
        UInputComponent* const Existing = Case.bHasComponent ? NewObject<UInputComponent>(Pawn) : nullptr;
        // Written in every row, also as null, so that the starting state is the row's and not
        // whatever spawning left.
        Pawn->InputComponent = Existing;
        AController* Controller = nullptr;
        if (Case.bPlayerController)
        {
            APlayerController* const Player = Spawn<APlayerController>();
            // Set before Possess, because the restart step looks at it while the pawn is being
            // taken.
            Player->SetLocalPlayerController(Case.bLocal);
            Controller = Player;
        }
        else
        {
            Controller = Spawn<AController>();
        }
        Controller->Possess(Pawn);
        // Possession must succeed in every row; otherwise an absent component would prove nothing.
        ASSERT_EQ(Pawn->GetController(), Controller);
        if (!Case.bExpectNew)
        {
            // Covers two outcomes: where Existing is null no component may appear, and in the last
            // row the pawn must keep the very one it had.
            EXPECT_EQ(Pawn->InputComponent, Existing);
            // Also holds for the pawn that brought its own component: the hook runs only for a
            // newly made one.
            EXPECT_EQ(Pawn->SetupCalls, 0);
            continue;
        }
        ASSERT_NE(Pawn->InputComponent, nullptr);
        EXPECT_EQ(Pawn->InputComponent->GetName().ToUtf8(), "PawnInputComponent0");
        EXPECT_EQ(Pawn->InputComponent->GetOuter(), Pawn);
        EXPECT_EQ(Pawn->SetupCalls, 1);
        // Jump pressed, Jump released and Fire pressed. Touch and axis bindings are not counted
        // here.
        EXPECT_EQ(Pawn->InputComponent->ActionBindings.size(), 3u) << "the hook filled the new component";
    }
}

TEST_F(PawnRestartTest, LettingGoRemovesNothingAndTakingAgainAddsNothing)
{
    AInputTestPawn* const Pawn = Spawn<AInputTestPawn>();
    APlayerController* const First = Spawn<APlayerController>();
    APlayerController* const Second = Spawn<APlayerController>();
    First->SetLocalPlayerController(true);
    Second->SetLocalPlayerController(true);
    First->Possess(Pawn);
    // Kept for comparing pointers, so that an equal but newly made component would be noticed.
    UInputComponent* const Component = Pawn->InputComponent;
    First->UnPossess();
    EXPECT_EQ(Pawn->InputComponent, Component);
    EXPECT_EQ(Component->ActionBindings.size(), 3u);
    First->Possess(Pawn);
    // First still holds the pawn here, so it passes straight from one controller to the other.
    Second->Possess(Pawn);
    EXPECT_EQ(Pawn->GetController(), Second);
    EXPECT_EQ(Pawn->InputComponent, Component);
    // One run of the hook over three possessions. A second run would have doubled the action
    // bindings from 3 to 6.
    EXPECT_EQ(Pawn->SetupCalls, 1);
    EXPECT_EQ(Component->ActionBindings.size(), 3u);
}

TEST_F(PawnRestartTest, AComponentLetGoOfByHandMakesWayForANewOne)
{
    AInputTestPawn* const Pawn = Spawn<AInputTestPawn>();
    APlayerController* const Controller = Spawn<APlayerController>();
    Controller->SetLocalPlayerController(true);
    Controller->Possess(Pawn);
    UInputComponent* const First = Pawn->InputComponent;
    Controller->UnPossess();
    // The empty pointer is what makes the next possession create a component; the earlier set-up
    // of this pawn does not count.
    Pawn->InputComponent = nullptr;
    Controller->Possess(Pawn);
    ASSERT_NE(Pawn->InputComponent, nullptr);
    EXPECT_NE(Pawn->InputComponent, First);
    // A new component starts without bindings, so the hook has to run again to fill it.
    EXPECT_EQ(Pawn->SetupCalls, 2);
}

// A content class's declared input events are bound after the setup hook's
// bindings, each to its function by name, with its own flags.
TEST_F(PawnRestartTest, AContentClassesDeclaredInputEventsFollowTheHooksBindings)
{
    FGeneratedClassDescription Description;
    Description.Name = FName("InputTestContentPawn_C");
    Description.SuperClass = AInputTestPawn::GetOrRegisterClass();
    // The last field names the function to call and must match an entry in Bodies. The event and
    // flags are those checked on the binding below: released, not consuming, run when paused.
    Description.InputActionEvents = {{FName("Fire"), IE_Released, false, true, FName("InpActEvt_Fire")}};
    int BodyCalls = 0;
    // Captures the counter by reference, so BodyCalls must outlive every call of the body.
    Description.Bodies = {{FName("InpActEvt_Fire"), [&BodyCalls](UObject*, void*) { ++BodyCalls; }}};
    FString Fault;
    UBlueprintGeneratedClass* const Class = UBlueprintGeneratedClass::Create(Description, Fault);
    ASSERT_NE(Class, nullptr) << Fault.ToUtf8();
    // Rooted while its pawn lives, as a loaded content package keeps it.
    Class->AddToRoot();

    auto* const Pawn = World->SpawnActor<AInputTestPawn>(Class, FVector::ZeroVector, FRotator::ZeroRotator);
    APlayerController* const Player = Spawn<APlayerController>();
    Player->SetLocalPlayerController(true);
    Player->Possess(Pawn);

    const std::vector<FInputActionBinding>& Actions = Pawn->InputComponent->ActionBindings;
    // Three bindings from the hook and one declared by the class. As an ASSERT it also guards
    // back() below, which takes the declared one because it comes last.
    ASSERT_EQ(Actions.size(), 4u);
    const FInputActionBinding& Declared = Actions.back();
    EXPECT_EQ(Declared.ActionName, FName("Fire"));
    EXPECT_EQ(Declared.KeyEvent, IE_Released);
    EXPECT_FALSE(Declared.bConsumeInput);
    EXPECT_TRUE(Declared.bExecuteWhenPaused);
    // Runs the delegate directly, without a key press or a world step, so only the link from the
    // binding to the named body is tested.
    Declared.ActionDelegate.Execute(EKeys::LeftMouseButton);
    EXPECT_EQ(BodyCalls, 1);

    // Undone in the reverse order of set-up: the class keeps its root until the pawn is destroyed
    // and a world step has passed.
    Pawn->Destroy();
    World->StepWorld();
    Class->RemoveFromRoot();
}
} // namespace
