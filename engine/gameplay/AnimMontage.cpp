/*
 * Registers the montage class with reflection and describes its length as an editable property.
 */
#include "gameplay/AnimMontage.h"

#include "object/EngineMembers.h"
#include "world/EnginePackage.h"

#include <cstddef>

UAnimMontage::UAnimMontage() = default;

namespace
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// The offset follows the field if it moves, but the name string must be kept in step by hand.
constexpr FFloatPropertyDescriptor SequenceLengthProperty = EngineFloatProperty(
    "SequenceLength", CPF_Edit | CPF_NativeAccessSpecifierPublic, offsetof(UAnimMontage, SequenceLength));
#pragma GCC diagnostic pop
constexpr const FPropertyDescriptor* AnimMontageProperties[] = {&SequenceLengthProperty};
} // namespace

IMPLEMENT_REFLECTED_CLASS(UAnimMontage, EngineClassPackage,
                          {.DescriptorFlags = EngineAssetDescriptorFlags, .Properties = AnimMontageProperties})
