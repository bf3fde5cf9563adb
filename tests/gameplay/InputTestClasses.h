#pragma once

// Classes that exist only in the input tests: a pawn whose input-setup hook
// binds the project's action and axis names to handlers that note each
// call, a subclass that overrides its virtual targets, and an object with
// reflected functions for content's form of binding.
#include "core/Math.h"
#include "gameplay/InputCoreTypes.h"
#include "gameplay/Pawn.h"

#include <string>
#include <vector>

class FFrame;
class UFunction;
class UPlayerInput;

class AInputTestPawn : public APawn
{
    DECLARE_REFLECTED_CLASS(AInputTestPawn, APawn)
public:
    AInputTestPawn();

    // Binds, in order: "Jump" pressed to Jump, "Jump" released to
    // StopJumping, "Fire" pressed to HandleFire, touch pressed and released,
    // then the axes "MoveForward", "Turn" (to AddControllerYawInput) and
    // "LookUp" (to AddControllerPitchInput).
    void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

    virtual void Jump();
    virtual void StopJumping();
    void HandleFire();
    void HandleMoveForward(float Value);
    void HandleTouchPressed(ETouchIndex::Type FingerIndex, FVector Location);
    void HandleTouchReleased(ETouchIndex::Type FingerIndex, FVector Location);
    void AddControllerYawInput(float Val) override;

    // Every action and touch call in order ("Jump", "Fire", "TouchPressed 0
    // 640 360 0", ...); the same with the axis calls among them ("MoveForward",
    // "Turn"); and the value of each MoveForward and Turn call.
    std::vector<std::string> Calls;
    std::vector<std::string> Sequence;
    std::vector<float> MoveForwardValues;
    std::vector<float> TurnValues;
    int32 SetupCalls = 0;

protected:
    void Note(std::string Call);
};

// Overrides the virtual targets that the base binds.
class AInputTestPawnOverride : public AInputTestPawn
{
    DECLARE_REFLECTED_CLASS(AInputTestPawnOverride, AInputTestPawn)
public:
    AInputTestPawnOverride();
    void Jump() override;
    void AddControllerYawInput(float Val) override;
};

// A target of its own, for bindings whose object is not the pawn.
class UInputTestTarget : public UObject
{
    DECLARE_REFLECTED_CLASS(UInputTestTarget, UObject)
public:
    UInputTestTarget();

    void Handle() { ++Calls; }
    void HandleWithKey(FKey Key) { Keys.push_back(Key); }
    void HandleValue(float Value) { Values.push_back(Value); }
    // Notes the value, then rebuilds the key maps of RebuiltInput.
    void HandleValueAndRebuild(float Value);

    // Reflected: "OnAction" takes nothing, "OnValue" a float.
    static void OnActionThunk(UObject* Context, FFrame& Stack, void* Result);
    static void OnValueThunk(UObject* Context, FFrame& Stack, void* Result);
    static UFunction* BuildOnActionFunction();
    static UFunction* BuildOnValueFunction();

    int32 Calls = 0;
    int32 ReflectedCalls = 0;
    std::vector<FKey> Keys;
    std::vector<float> Values;
    UPlayerInput* RebuiltInput = nullptr;
};
