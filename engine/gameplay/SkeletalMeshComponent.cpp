#include "gameplay/SkeletalMeshComponent.h"

#include "world/EnginePackage.h"

USkeletalMeshComponent::USkeletalMeshComponent() = default;

IMPLEMENT_REFLECTED_CLASS(USkeletalMeshComponent, EngineClassPackage,
                          {.DescriptorFlags = EngineComponentDescriptorFlags})
