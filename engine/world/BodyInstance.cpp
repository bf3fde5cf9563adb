/*
 * Keeps a component's collision and physics settings and carries them over to a physics body while
 * one exists. The settings outlive the body: setters store the value first and then pass it on if
 * there is a body, and InitBody builds a new body from whatever is stored. Setters can therefore
 * be called before, during or after the body's life.
 */
#include "world/BodyInstance.h"

#include "world/PrimitiveComponent.h"
#include "world/collision/CollisionProfile.h"
#include "world/physics/PhysicsScene.h"

using Engine::Detail::FPhysicsBody;
using Engine::Detail::FPhysicsBodySetup;

// Only the name is set here; the other settings start from their member initializers, without a
// profile lookup.
FBodyInstance::FBodyInstance() : CollisionProfileName(TEXT("BlockAllDynamic")) {}

// Defined here because the header only declares FPhysicsBody, and unique_ptr needs the complete
// type to delete it.
FBodyInstance::~FBodyInstance() = default;

void FBodyInstance::SetCollisionProfileName(FName InCollisionProfileName)
{
    const FCollisionResponseTemplate* Profile = FCollisionProfiles::Get().Find(InCollisionProfileName);
    if (!Profile)
    {
        const UPrimitiveComponent* Owner = OwnerComponent.Get();
        UE_LOG(LogCollision, Warning, TEXT("Collision profile %s not found; %s keeps its collision settings"),
               *InCollisionProfileName.ToString(), Owner ? *Owner->GetPathName() : TEXT("a body"));
        return;
    }
    // The setters below leave this name alone, so it tells which profile was applied last, not
    // that each setting still matches it.
    CollisionProfileName = Profile->Name;
    CollisionEnabled = Profile->CollisionEnabled;
    ObjectType = Profile->ObjectType;
    CollisionResponses = Profile->ResponseToChannels;
    ApplyCollisionToBody();
}

void FBodyInstance::SetCollisionEnabled(ECollisionEnabled::Type NewType)
{
    CollisionEnabled = NewType;
    ApplyCollisionToBody();
}

void FBodyInstance::SetObjectType(ECollisionChannel Channel)
{
    ObjectType = Channel;
    ApplyCollisionToBody();
}

void FBodyInstance::SetResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
    CollisionResponses.SetResponse(Channel, NewResponse);
    ApplyCollisionToBody();
}

void FBodyInstance::SetResponseToAllChannels(ECollisionResponse NewResponse)
{
    CollisionResponses.SetAllChannels(NewResponse);
    ApplyCollisionToBody();
}

void FBodyInstance::SetInstanceSimulatePhysics(bool bSimulate)
{
    bSimulatePhysics = bSimulate;
    if (Body)
    {
        Body->SetSimulatePhysics(bSimulate);
    }
}

bool FBodyInstance::IsInstanceSimulatingPhysics() const
{
    // Asks the body, not the stored flag, so the answer is false without a body even when
    // simulation is switched on.
    return Body && Body->IsSimulatingPhysics();
}

float FBodyInstance::GetBodyMass() const
{
    return Body ? Body->GetMass() : 0.f;
}

void FBodyInstance::ApplyCollisionToBody()
{
    if (Body)
    {
        Body->SetCollisionEnabled(CollisionEnabled);
        Body->SetObjectType(ObjectType);
        Body->SetResponses(CollisionResponses);
    }
}

void FBodyInstance::InitBody(Engine::Detail::FPhysicsScene& Scene, const FCollisionShape& Shape,
                             const FTransform& Transform, uint64 OwnerId)
{
    FPhysicsBodySetup Setup;
    Setup.Shape = Shape;
    Setup.Transform = Transform;
    Setup.bSimulatePhysics = bSimulatePhysics;
    Setup.CollisionEnabled = CollisionEnabled;
    Setup.ObjectType = ObjectType;
    Setup.Responses = CollisionResponses;
    // 0 stands for no override: with bOverrideMass off, a MassInKgOverride of 100 is ignored and 0
    // is passed.
    Setup.MassKg = bOverrideMass ? MassInKgOverride : 0.f;
    Setup.bNotifyContacts = bNotifyRigidBodyCollision;
    Setup.OwnerId = OwnerId;
    Setup.UserData = OwnerComponent.Get();
    // Assigning over an existing body destroys the old one only after the new one has been
    // created.
    Body = Scene.CreateBody(Setup);
}

void FBodyInstance::TermBody()
{
    Body.reset();
}
