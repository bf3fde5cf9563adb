#include "gameplay/AnimMontage.h"

#include "world/EnginePackage.h"

UAnimMontage::UAnimMontage() = default;

IMPLEMENT_REFLECTED_CLASS(UAnimMontage, EngineClassPackage, {.DescriptorFlags = EngineAssetDescriptorFlags})
