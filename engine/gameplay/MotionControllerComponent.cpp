/*
 * Defines the two hand source names, gives a new component the left hand's as its source, and
 * registers the component class.
 */
#include "gameplay/MotionControllerComponent.h"

#include "world/EnginePackage.h"

const FName FXRMotionControllerBase::LeftHandSourceId(TEXT("Left"));
const FName FXRMotionControllerBase::RightHandSourceId(TEXT("Right"));

UMotionControllerComponent::UMotionControllerComponent() : MotionSource(FXRMotionControllerBase::LeftHandSourceId) {}

IMPLEMENT_REFLECTED_CLASS(UMotionControllerComponent, EngineClassPackage,
                          {.DescriptorFlags = EngineComponentDescriptorFlags})
