#pragma once

#include "gameplay/Pawn.h"

class UCapsuleComponent;

// A pawn that walks: an upright capsule, which is its root component.
class ACharacter : public APawn
{
    DECLARE_REFLECTED_CLASS(ACharacter, APawn)
public:
    ACharacter();
    explicit ACharacter(const FObjectInitializer& ObjectInitializer);

    UCapsuleComponent* GetCapsuleComponent() const { return CapsuleComponent; }

    UCapsuleComponent* CapsuleComponent = nullptr;
};
