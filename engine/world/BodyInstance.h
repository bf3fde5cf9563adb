#pragma once

#include "core/Name.h"
#include "object/WeakObjectPtr.h"
#include "world/physics/CollisionTypes.h"

#include <memory>

class UPrimitiveComponent;

namespace Engine::Detail
{
class FPhysicsBody;
class FPhysicsScene;
} // namespace Engine::Detail

// A primitive component's collision and physics settings, and the physics
// body made from them while the component is in a world.
struct FBodyInstance
{
    FBodyInstance();
    ~FBodyInstance();
    FBodyInstance(const FBodyInstance&) = delete;
    FBodyInstance& operator=(const FBodyInstance&) = delete;

    // Takes the named profile's settings. An unknown name leaves the settings
    // as they are and logs a warning naming the profile and the component.
    void SetCollisionProfileName(FName InCollisionProfileName);
    FName GetCollisionProfileName() const { return CollisionProfileName; }

    void SetCollisionEnabled(ECollisionEnabled::Type NewType);
    void SetObjectType(ECollisionChannel Channel);
    void SetResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse);
    void SetResponseToAllChannels(ECollisionResponse NewResponse);
    ECollisionResponse GetResponseToChannel(ECollisionChannel Channel) const
    {
        return CollisionResponses.GetResponse(Channel);
    }
    void SetInstanceSimulatePhysics(bool bSimulate);

    // Simulating in a world: the setting alone is not enough.
    bool IsInstanceSimulatingPhysics() const;
    bool IsValidBodyInstance() const { return Body != nullptr; }
    float GetBodyMass() const;

    void InitBody(Engine::Detail::FPhysicsScene& Scene, const FCollisionShape& Shape, const FTransform& Transform,
                  uint64 OwnerId);
    void TermBody();
    Engine::Detail::FPhysicsBody* GetPhysicsBody() const { return Body.get(); }

    FName CollisionProfileName;
    ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
    ECollisionChannel ObjectType = ECC_WorldDynamic;
    FCollisionResponseContainer CollisionResponses;
    bool bSimulatePhysics = false;
    // The body's own mass instead of its volume times the default density.
    bool bOverrideMass = false;
    float MassInKgOverride = 100.f;
    // Rigid-body contacts of this body raise its component's hit event.
    bool bNotifyRigidBodyCollision = false;
    TWeakObjectPtr<UPrimitiveComponent> OwnerComponent;

private:
    void ApplyCollisionToBody();

    std::unique_ptr<Engine::Detail::FPhysicsBody> Body;
};
