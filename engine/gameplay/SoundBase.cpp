#include "gameplay/SoundBase.h"

#include "world/EnginePackage.h"

USoundBase::USoundBase() = default;

IMPLEMENT_REFLECTED_CLASS(USoundBase, EngineClassPackage, {.DescriptorFlags = EngineAssetDescriptorFlags})
