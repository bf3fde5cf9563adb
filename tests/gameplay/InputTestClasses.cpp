/*
 * Gives the input tests something to bind to and a record of what was called, in which order and
 * with which values. The pawn's setup hook binds names to its handlers, and these append to
 * vectors that the tests read: Note writes to both Calls and Sequence, while the base pawn's axis
 * handlers write to Sequence and to a list of values. The override pawn shows whether a binding
 * made with a base-class member pointer reaches the overriding function. The separate target
 * object has two reflected functions, built from hand-written descriptors, whose thunks read their
 * arguments from a script stack frame.
 */
#include "InputTestClasses.h"

#include "gameplay/InputComponent.h"
#include "gameplay/PlayerInput.h"
#include "object/EngineMembers.h"
#include "object/Function.h"
#include "object/Registration.h"
#include "object/Stack.h"
#include "world/EnginePackage.h"

#include <cstdio>

AInputTestPawn::AInputTestPawn() = default;

void AInputTestPawn::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
    // Counts the runs of the hook, so a test can tell a pawn that was set up again from one that
    // kept its bindings.
    ++SetupCalls;
    // Jump is virtual, so a call through this pointer goes to the override of a subclass, although
    // the pointer names the base function.
    PlayerInputComponent->BindAction("Jump", IE_Pressed, this, &AInputTestPawn::Jump);
    PlayerInputComponent->BindAction("Jump", IE_Released, this, &AInputTestPawn::StopJumping);
    PlayerInputComponent->BindAction("Fire", IE_Pressed, this, &AInputTestPawn::HandleFire);
    PlayerInputComponent->BindTouch(IE_Pressed, this, &AInputTestPawn::HandleTouchPressed);
    PlayerInputComponent->BindTouch(IE_Released, this, &AInputTestPawn::HandleTouchReleased);
    PlayerInputComponent->BindAxis("MoveForward", this, &AInputTestPawn::HandleMoveForward);
    // Named through APawn, yet the call lands in the override below, which notes "Turn". LookUp
    // has no such override here, so its calls leave no entry in the vectors.
    PlayerInputComponent->BindAxis("Turn", this, &APawn::AddControllerYawInput);
    PlayerInputComponent->BindAxis("LookUp", this, &APawn::AddControllerPitchInput);
}

void AInputTestPawn::Note(std::string Call)
{
    // Copied here and moved on the next line. Moving first would leave this vector with an
    // unspecified string.
    Sequence.push_back(Call);
    Calls.push_back(std::move(Call));
}

void AInputTestPawn::Jump()
{
    Note("Jump");
}

void AInputTestPawn::StopJumping()
{
    Note("StopJumping");
}

void AInputTestPawn::HandleFire()
{
    Note("Fire");
}

void AInputTestPawn::HandleMoveForward(float Value)
{
    // Does not go through Note, because Calls holds only actions and touches and would otherwise
    // gain an entry for every axis call.
    Sequence.push_back("MoveForward");
    MoveForwardValues.push_back(Value);
}

namespace
{
std::string DescribeTouch(const char* What, ETouchIndex::Type FingerIndex, FVector Location)
{
    char Text[96];
    // The casts give the variadic call the types that %d and %g expect. %g drops trailing zeros,
    // so 640.0 is written as 640 and the text stays easy to compare. The size passed keeps the
    // output within the buffer.
    std::snprintf(Text, sizeof(Text), "%s %d %g %g %g", What, static_cast<int>(FingerIndex),
                  static_cast<double>(Location.X), static_cast<double>(Location.Y), static_cast<double>(Location.Z));
    return Text;
}
} // namespace

void AInputTestPawn::HandleTouchPressed(ETouchIndex::Type FingerIndex, FVector Location)
{
    Note(DescribeTouch("TouchPressed", FingerIndex, Location));
}

void AInputTestPawn::HandleTouchReleased(ETouchIndex::Type FingerIndex, FVector Location)
{
    Note(DescribeTouch("TouchReleased", FingerIndex, Location));
}

void AInputTestPawn::AddControllerYawInput(float Val)
{
    Sequence.push_back("Turn");
    TurnValues.push_back(Val);
    // Passes the value on after noting it, so the pawn still turns its controller as an ordinary
    // pawn does.
    APawn::AddControllerYawInput(Val);
}

AInputTestPawnOverride::AInputTestPawnOverride() = default;

void AInputTestPawnOverride::Jump()
{
    // Does not call the base, so a call that reaches the override leaves no "Jump" entry.
    Note("OverriddenJump");
}

void AInputTestPawnOverride::AddControllerYawInput(float Val)
{
    // Noted before the base runs, so Sequence reads "OverriddenYaw" and then "Turn", while Calls
    // gets only the first.
    Note("OverriddenYaw");
    AInputTestPawn::AddControllerYawInput(Val);
}

IMPLEMENT_REFLECTED_CLASS(AInputTestPawn, EngineClassPackage, {.DescriptorFlags = EngineClassDescriptorFlags})
IMPLEMENT_REFLECTED_CLASS(AInputTestPawnOverride, EngineClassPackage, {.DescriptorFlags = EngineClassDescriptorFlags})

UInputTestTarget::UInputTestTarget() = default;

void UInputTestTarget::HandleValueAndRebuild(float Value)
{
    HandleValue(Value);
    // RebuiltInput starts as null, so a test must set it before this handler can run. The value is
    // noted first and stays on record whatever the rebuild does.
    RebuiltInput->ForceRebuildingKeyMaps();
}

void UInputTestTarget::OnActionThunk(UObject* Context, FFrame& Stack, void*)
{
    // Code is null when the call does not come from bytecode, and then it must not move. Otherwise
    // it steps over the one byte that closes the argument list.
    if (Stack.Code)
    {
        ++Stack.Code;
    }
    ++static_cast<UInputTestTarget*>(Context)->ReflectedCalls;
}

void UInputTestTarget::OnValueThunk(UObject* Context, FFrame& Stack, void*)
{
    float Value = 0.f;
    // The argument must be read before Code moves on, because the closing byte follows the
    // arguments.
    Stack.StepCompiledIn(&Value);
    if (Stack.Code)
    {
        ++Stack.Code;
    }
    static_cast<UInputTestTarget*>(Context)->Values.push_back(Value);
}

namespace
{
constexpr FFunctionDescriptor OnActionDescriptor{&AsDependency<&UInputTestTarget::BuildReflectedClass>,
                                                 nullptr,
                                                 "OnAction",
                                                 nullptr,
                                                 nullptr,
                                                 0,
                                                 nullptr,
                                                 0,
                                                 EngineMemberObjectFlags,
                                                 FUNC_Native | FUNC_Final | FUNC_Public | FUNC_BlueprintEvent,
                                                 0,
                                                 0};

// Mirrors the parameter block of OnValue. The descriptors take their size and offset from this
// struct, so it must keep matching the parameter list.
struct FOnValueParms
{
    float Value;
};
constexpr FFloatPropertyDescriptor ValueParm = EngineFloatProperty("Value", CPF_Parm, offsetof(FOnValueParms, Value));
constexpr const FPropertyDescriptor* OnValueParms[] = {&ValueParm};
constexpr FFunctionDescriptor OnValueDescriptor{&AsDependency<&UInputTestTarget::BuildReflectedClass>,
                                                nullptr,
                                                "OnValue",
                                                nullptr,
                                                nullptr,
                                                sizeof(FOnValueParms),
                                                OnValueParms,
                                                1,
                                                EngineMemberObjectFlags,
                                                FUNC_Native | FUNC_Final | FUNC_Public,
                                                0,
                                                0};

UFunction* OnActionFunction = nullptr;
UFunction* OnValueFunction = nullptr;

// The two tables are tied by name: this one leads to the function object, the next to the thunk
// that runs for it. A new function needs an entry in both.
constexpr FClassFunctionLink TargetLinks[] = {{&UInputTestTarget::BuildOnActionFunction, "OnAction"},
                                              {&UInputTestTarget::BuildOnValueFunction, "OnValue"}};
constexpr FNameNativePtrPair TargetNatives[] = {{"OnAction", &UInputTestTarget::OnActionThunk},
                                                {"OnValue", &UInputTestTarget::OnValueThunk}};
} // namespace

UFunction* UInputTestTarget::BuildOnActionFunction()
{
    // Builds the function on the first call and returns the same object from then on.
    if (!OnActionFunction)
    {
        BuildFunctionFromDescriptor(OnActionFunction, OnActionDescriptor);
    }
    return OnActionFunction;
}

UFunction* UInputTestTarget::BuildOnValueFunction()
{
    if (!OnValueFunction)
    {
        BuildFunctionFromDescriptor(OnValueFunction, OnValueDescriptor);
    }
    return OnValueFunction;
}

IMPLEMENT_REFLECTED_CLASS(UInputTestTarget, EngineClassPackage,
                          {.FunctionLinks = TargetLinks, .NativeFunctions = TargetNatives})
