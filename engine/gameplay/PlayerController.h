#pragma once

#include "gameplay/Controller.h"
#include "object/SubclassOf.h"

class AHUD;

// The controller of a player. Once a step (in the world's input phase) it
// takes the player's input, then turns the step's rotation input into its
// control rotation and faces its pawn that way.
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

    // The local player's controller is made local by the game's login.
    bool IsLocalController() const override { return bIsLocalPlayerController; }
    void SetLocalPlayerController(bool bLocal) { bIsLocalPlayerController = bLocal; }

    void Tick(float DeltaSeconds) override;
    // The step's input: dispatch to the bindings of the pawn (and of the
    // controller itself).
    virtual void ProcessPlayerInput(float DeltaSeconds);
    // Adds the step's rotation input to the control rotation, pitch kept
    // within MaxViewPitch, and faces the pawn that way.
    virtual void UpdateRotation(float DeltaSeconds);

    virtual void ClientSetHUD(TSubclassOf<AHUD> NewHUDClass);

    // Degrees of control rotation per unit of yaw and pitch input.
    float InputYawScale = 1.f;
    float InputPitchScale = 1.f;
    AHUD* MyHUD = nullptr;

private:
    FRotator RotationInput;
    bool bIsLocalPlayerController = false;
};
