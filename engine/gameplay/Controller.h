#pragma once

#include "core/Math.h"
#include "world/Actor.h"

class APawn;

// Controls a pawn: holds the rotation the pawn is controlled towards.
class AController : public AActor
{
    DECLARE_REFLECTED_CLASS(AController, AActor)
public:
    AController();
    explicit AController(const FObjectInitializer& ObjectInitializer);

    // Takes control of the pawn, letting go of the one it held; a pawn held
    // by another controller is taken from it.
    virtual void Possess(APawn* InPawn);
    virtual void UnPossess();
    APawn* GetPawn() const { return Pawn; }

    virtual FRotator GetControlRotation() const { return ControlRotation; }
    virtual void SetControlRotation(const FRotator& NewRotation);
    // Whether the controller belongs to a player on this machine.
    virtual bool IsLocalController() const { return false; }

    FRotator ControlRotation;
    // The pawn under control, or none.
    APawn* Pawn = nullptr;

protected:
    // The possession itself, after the old pawn is let go.
    virtual void OnPossess(APawn* InPawn);
    virtual void OnUnPossess();
};
