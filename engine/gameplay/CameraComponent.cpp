#include "gameplay/CameraComponent.h"

#include "object/EngineClass.h"
#include "world/EnginePackage.h"

#include <cstddef>
#include <iterator>

UCameraComponent::UCameraComponent() = default;

namespace
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr FBoolPropertyDescriptor UsePawnControlRotationProperty =
    EngineBoolProperty("bUsePawnControlRotation", CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic,
                       sizeof(UCameraComponent), &SetWholeBool<offsetof(UCameraComponent, bUsePawnControlRotation)>);
#pragma GCC diagnostic pop

constexpr const FPropertyDescriptor* CameraComponentProperties[] = {&UsePawnControlRotationProperty};
constexpr FClassDescriptor CameraComponentDescriptor = MakeEngineClassDescriptor<UCameraComponent, &BuildEnginePackage>(
    EngineComponentDescriptorFlags, CameraComponentProperties, std::size(CameraComponentProperties));
constexpr FEngineClassParams CameraComponentParams{
    &GetEnginePackageName, TEXT("UCameraComponent"),       CLASS_Intrinsic,
    TEXT("Engine"),        &UObject::AddReferencedObjects, &USceneComponent::GetOrRegisterClass};
} // namespace

IMPLEMENT_ENGINE_CLASS(UCameraComponent, CameraComponentParams, CameraComponentDescriptor)
