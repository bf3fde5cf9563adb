#include "gameplay/MotionControllerComponent.h"

#include "world/EnginePackage.h"

UMotionControllerComponent::UMotionControllerComponent() : MotionSource(TEXT("Left")) {}

IMPLEMENT_REFLECTED_CLASS(UMotionControllerComponent, EngineClassPackage,
                          {.DescriptorFlags = EngineComponentDescriptorFlags})
