/*
 * Answers where a socket is, and ties an animation instance to the time the component is
 * registered. Socket queries go to the mesh's list; a miss falls back to the component's transform
 * and goes through ReportMissingSocket. OnRegister makes the instance from AnimClass and
 * OnUnregister drops it, so a class changed in between takes effect at the next registration. The
 * descriptors at the end expose three members to reflection.
 */
#include "gameplay/SkeletalMeshComponent.h"

#include "gameplay/AnimInstance.h"
#include "gameplay/GameplayLog.h"
#include "gameplay/SkeletalMesh.h"
#include "object/EngineMembers.h"
#include "object/UObjectGlobals.h"
#include "world/EnginePackage.h"

#include <algorithm>
#include <cstddef>

DEFINE_LOG_CATEGORY(LogSkeletalMesh);

USkeletalMeshComponent::USkeletalMeshComponent() = default;

void USkeletalMeshComponent::SetSkeletalMesh(USkeletalMesh* NewMesh)
{
    SkeletalMesh = NewMesh;
    // The mesh is set first, so attached components moved by this update read the new sockets.
    UpdateComponentToWorld();
}

FTransform USkeletalMeshComponent::GetSocketTransform(FName SocketName) const
{
    // No name means the component itself, which is no miss and gives no warning.
    if (SocketName.IsNone())
    {
        return GetComponentTransform();
    }
    if (const FSkeletalMeshSocket* const Socket = SkeletalMesh ? SkeletalMesh->FindSocket(SocketName) : nullptr)
    {
        // The socket's offset applies first: 10 along X on an unrotated, unscaled component at X
        // 100 gives X 110.
        return Socket->RelativeTransform * GetComponentTransform();
    }
    ReportMissingSocket(SocketName);
    return GetComponentTransform();
}

bool USkeletalMeshComponent::DoesSocketExist(FName SocketName) const
{
    return SkeletalMesh && SkeletalMesh->FindSocket(SocketName);
}

// Whatever is attached at the missing socket asks for it at every move, so
// one warning per mesh and socket says it all.
void USkeletalMeshComponent::ReportMissingSocket(FName SocketName) const
{
    // The mesh's list is shared by the components showing it, so two of them asking for the same
    // missing socket log one warning.
    std::vector<FName>& Reported = SkeletalMesh ? SkeletalMesh->ReportedMissingSockets : ReportedMissingSockets;
    if (std::find(Reported.begin(), Reported.end(), SocketName) != Reported.end())
    {
        return;
    }
    Reported.push_back(SocketName);
    UE_LOG(LogSkeletalMesh, Warning, TEXT("%s has no socket %s on %s; its own transform stands in for the socket's"),
           *GetPathName(), *SocketName.ToString(),
           SkeletalMesh ? *SkeletalMesh->GetPathName() : TEXT("its missing skeletal mesh"));
}

void USkeletalMeshComponent::OnRegister()
{
    UPrimitiveComponent::OnRegister();
    UClass* const Class = AnimClass.Get();
    if (!Class || AnimScriptInstance)
    {
        return;
    }
    if (Class->HasAnyClassFlags(CLASS_Abstract))
    {
        UE_LOG(LogSkeletalMesh, Warning, TEXT("%s: animation class %s is abstract; the mesh is not animated"),
               *GetPathName(), *Class->GetName());
        return;
    }
    AnimScriptInstance = NewObject<UAnimInstance>(this, Class);
}

void USkeletalMeshComponent::OnUnregister()
{
    // Nulling the pointer lets the next OnRegister pass its check and make a fresh instance.
    AnimScriptInstance = nullptr;
    UPrimitiveComponent::OnUnregister();
}

namespace
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr FObjectPropertyDescriptor AnimScriptInstanceProperty =
    EngineObjectProperty("AnimScriptInstance", CPF_Transient | CPF_NativeAccessSpecifierPublic,
                         offsetof(USkeletalMeshComponent, AnimScriptInstance), &UAnimInstance::GetOrRegisterClass);
constexpr FClassPropertyDescriptor AnimClassProperty = EngineClassProperty(
    "AnimClass", CPF_Edit | CPF_BlueprintVisible | CPF_UObjectWrapper | CPF_NativeAccessSpecifierPublic,
    offsetof(USkeletalMeshComponent, AnimClass), &UAnimInstance::GetOrRegisterClass);
// Read-only to Blueprints: a direct write would skip the transform update in SetSkeletalMesh.
constexpr FObjectPropertyDescriptor SkeletalMeshProperty = EngineObjectProperty(
    "SkeletalMesh", CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_NativeAccessSpecifierPublic,
    offsetof(USkeletalMeshComponent, SkeletalMesh), &USkeletalMesh::GetOrRegisterClass);
#pragma GCC diagnostic pop

// Last-declared first.
constexpr const FPropertyDescriptor* SkeletalMeshComponentProperties[] = {&AnimScriptInstanceProperty,
                                                                          &AnimClassProperty, &SkeletalMeshProperty};
} // namespace

IMPLEMENT_REFLECTED_CLASS(USkeletalMeshComponent, EngineClassPackage,
                          {.DescriptorFlags = EngineComponentDescriptorFlags,
                           .Properties = SkeletalMeshComponentProperties})
