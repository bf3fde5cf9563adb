#pragma once

#include "gameplay/Pawn.h"

class UCapsuleComponent;
class UCharacterMovementComponent;
struct FHitResult;

// A pawn that walks: an upright capsule, which is its root component and
// collides as a "Pawn", moved by its character movement.
class ACharacter : public APawn
{
    DECLARE_REFLECTED_CLASS(ACharacter, APawn)
public:
    ACharacter();
    explicit ACharacter(const FObjectInitializer& ObjectInitializer);

    UCapsuleComponent* GetCapsuleComponent() const { return CapsuleComponent; }
    UCharacterMovementComponent* GetCharacterMovement() const { return CharacterMovement; }

    // Asks for a jump: the movement takes it on its next step, when the
    // character can jump then (it stands on the ground), and drops it otherwise.
    virtual void Jump();
    // Lets go of a jump not yet taken.
    virtual void StopJumping();
    // Whether a jump asked for now would be taken: on the ground, with a movement.
    virtual bool CanJump() const;
    // The movement came down on a walkable floor after falling; it walks
    // again when this is called. The base does nothing.
    virtual void Landed(const FHitResult& Hit);

    UCapsuleComponent* CapsuleComponent = nullptr;
    UCharacterMovementComponent* CharacterMovement = nullptr;
    // A jump asked for and not yet taken by the movement.
    bool bPressedJump = false;
};
