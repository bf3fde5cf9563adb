#pragma once

#include "object/SubclassOf.h"
#include "world/PrimitiveComponent.h"

#include <vector>

class UAnimInstance;
class USkeletalMesh;

// A component showing a skeletal mesh: its sockets place what is attached
// to them, and its animation instance plays montages.
class USkeletalMeshComponent : public UPrimitiveComponent
{
    DECLARE_REFLECTED_CLASS(USkeletalMeshComponent, UPrimitiveComponent)
public:
    USkeletalMeshComponent();

    // Components attached at the mesh's sockets move to the new ones.
    void SetSkeletalMesh(USkeletalMesh* NewMesh);
    // Made when the component registers in a world with an animation class;
    // none before, without a class, and once unregistered.
    UAnimInstance* GetAnimInstance() const { return AnimScriptInstance; }

    // The socket's transform relative to the component, on the component's
    // world transform. A socket the mesh lacks (or any, without a mesh)
    // gives the component's own transform, with a warning once per mesh and
    // socket.
    FTransform GetSocketTransform(FName SocketName) const override;
    bool DoesSocketExist(FName SocketName) const override;

    USkeletalMesh* SkeletalMesh = nullptr;
    TSubclassOf<UAnimInstance> AnimClass;
    UAnimInstance* AnimScriptInstance = nullptr;

protected:
    void OnRegister() override;
    void OnUnregister() override;

private:
    void ReportMissingSocket(FName SocketName) const;

    // Without a mesh, the component keeps the sockets it has reported.
    mutable std::vector<FName> ReportedMissingSockets;
};
