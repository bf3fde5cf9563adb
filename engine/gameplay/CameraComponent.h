#pragma once

#include "world/SceneComponent.h"

// A point of view. While bUsePawnControlRotation is set and its owner is a
// pawn with a controller, the camera turns to the control rotation once a
// step, in the gameplay-ticks phase: the player's controller has updated the
// rotation in the input phase just before, so the view (and whatever hangs
// below the camera) shows this step's rotation to everything that runs later
// in the step, the movement included. What moves the camera's parent later
// keeps that rotation, since only the parent's location changes.
class UCameraComponent : public USceneComponent
{
    DECLARE_REFLECTED_CLASS(UCameraComponent, USceneComponent)
public:
    UCameraComponent();

    void TickComponent(float DeltaTime) override;

    // The view turns with the controlling player's rotation, pitch included.
    bool bUsePawnControlRotation = false;
};
