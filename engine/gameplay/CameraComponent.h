#pragma once

#include "world/SceneComponent.h"

// A point of view.
class UCameraComponent : public USceneComponent
{
    DECLARE_REFLECTED_CLASS(UCameraComponent, USceneComponent)
public:
    UCameraComponent();

    // The view turns with the controlling player's rotation.
    bool bUsePawnControlRotation = false;
};
