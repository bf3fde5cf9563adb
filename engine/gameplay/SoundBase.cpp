/*
 * Registers the sound asset classes with the reflection system. Only the sound itself exposes a
 * property, its duration; the attenuation and concurrency classes add nothing but their type.
 */
#include "gameplay/SoundBase.h"

#include "object/EngineMembers.h"
#include "world/EnginePackage.h"

#include <cstddef>

USoundBase::USoundBase() = default;
USoundAttenuation::USoundAttenuation() = default;
USoundConcurrency::USoundConcurrency() = default;

namespace
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// Reflection reaches the field through this offset, which follows the class's layout when members
// are added or moved.
constexpr FFloatPropertyDescriptor DurationProperty =
    EngineFloatProperty("Duration", CPF_Edit | CPF_NativeAccessSpecifierPublic, offsetof(USoundBase, Duration));
#pragma GCC diagnostic pop
constexpr const FPropertyDescriptor* SoundBaseProperties[] = {&DurationProperty};
} // namespace

IMPLEMENT_REFLECTED_CLASS(USoundBase, EngineClassPackage,
                          {.DescriptorFlags = EngineAssetDescriptorFlags, .Properties = SoundBaseProperties})
IMPLEMENT_REFLECTED_CLASS(USoundAttenuation, EngineClassPackage, {.DescriptorFlags = EngineAssetDescriptorFlags})
IMPLEMENT_REFLECTED_CLASS(USoundConcurrency, EngineClassPackage, {.DescriptorFlags = EngineAssetDescriptorFlags})
