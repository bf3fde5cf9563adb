#pragma once

#include "gameplay/Controller.h"
#include "gameplay/InputCoreTypes.h"
#include "object/SubclassOf.h"

class AHUD;
class UInputComponent;
class UPlayerInput;

// The controller of a player. Once a step (in the world's input phase) it
// takes the player's input, then turns the step's rotation input into its
// control rotation and faces its pawn that way. A local player's controller
// has the player's input (PlayerInput), which the device layer feeds.
class APlayerController : public AController
{
    DECLARE_REFLECTED_CLASS(APlayerController, AController)
public:
    // Looking further up or down than this would turn the view over.
    static constexpr float MaxViewPitch = 89.f;

    APlayerController();
    explicit APlayerController(const FObjectInitializer& ObjectInitializer);

    // Rotation input in degrees, scaled by the configured look scales.
    virtual void AddYawInput(float Val);
    virtual void AddPitchInput(float Val);
    const FRotator& GetRotationInput() const { return RotationInput; }

    // The local player's controller is made local by the game's login,
    // before it takes its pawn; a local controller gets the player's input.
    bool IsLocalController() const override { return bIsLocalPlayerController; }
    void SetLocalPlayerController(bool bLocal);
    // Makes the player's input when there is none yet.
    void InitInputSystem();

    // The device layer's input, for the next step's dispatch. False, and
    // nothing noted, without the player's input or for a key that cannot
    // take it (see UPlayerInput).
    bool InputKey(const FKey& Key, EInputEvent Event);
    bool InputAxis(const FKey& Key, float Value);
    bool InputTouch(ETouchIndex::Type FingerIndex, ETouchType::Type Type, const FVector2D& Location);

    void Tick(float DeltaSeconds) override;
    // The step's input: dispatch to the input stack, the controller's own
    // input component (if any) on top, then the possessed pawn's.
    virtual void ProcessPlayerInput(float DeltaSeconds);
    // Adds the step's rotation input to the control rotation, pitch kept
    // within MaxViewPitch, and faces the pawn that way.
    virtual void UpdateRotation(float DeltaSeconds);

    // Replaces the player's HUD with one of that class (a plain HUD for
    // none), owned by this controller.
    virtual void ClientSetHUD(TSubclassOf<AHUD> NewHUDClass);

    // Degrees of control rotation per unit of yaw and pitch input, from the
    // project's input configuration (1 each unless it says otherwise):
    // positive pitch input looks up.
    float InputYawScale = 1.f;
    float InputPitchScale = 1.f;
    AHUD* MyHUD = nullptr;
    UPlayerInput* PlayerInput = nullptr;
    // Bindings of the controller's own, above the pawn's; none unless made.
    UInputComponent* InputComponent = nullptr;

protected:
    // A local controller runs the pawn-restart step on the pawn it takes.
    void OnPossess(APawn* InPawn) override;

private:
    FRotator RotationInput;
    bool bIsLocalPlayerController = false;
};
