/*
 * Keeps a Bullet rigid body in step with the engine's settings and holds it in one of two places:
 * the solver's world if it simulates or collides physically, otherwise the query-only list. Bullet
 * takes the motion flags and filter bits into account when a body is added, so a change of setting
 * removes the body, applies the change and adds it again. Moves in the query-only list put off
 * writing the rotation until it is needed, which saves work for bodies that move often.
 */
#include "world/physics/PhysicsNative.h"

#include <algorithm>

namespace Engine::Detail
{
namespace
{
// Below these a body counts as still; after Bullet's deactivation time of
// still it sleeps. In metres and radians per second.
constexpr btScalar SleepLinearSpeed = 0.05f;
constexpr btScalar SleepAngularSpeed = 0.1f;
} // namespace

// A setup mass of zero or less is replaced by volume times density, using the shape after scaling.
// The body is in no world when this returns; AddToWorld has to follow.
FPhysicsBody::FPhysicsBody(FPhysicsScene& InScene, const FPhysicsBodySetup& Setup, uint32 InId)
    : Scene(&InScene), Shape(Setup.Shape.Scaled(Setup.Transform.GetScale3D())), Responses(Setup.Responses),
      MassKg(Setup.MassKg > 0.f ? Setup.MassKg : Shape.GetVolume() * DefaultDensityKgPerCm3), OwnerId(Setup.OwnerId),
      UserData(Setup.UserData), Id(InId), ObjectType(Setup.ObjectType), CollisionEnabled(Setup.CollisionEnabled),
      bSimulatePhysics(Setup.bSimulatePhysics), bNotifyContacts(Setup.bNotifyContacts)
{
    NativeShape = InScene.Native->Shapes.Find(Shape);
    // Zero mass is only a start: ApplyMotion, called last, sets the mass and flags that fit the
    // body.
    btRigidBody::btRigidBodyConstructionInfo Info(0.f, nullptr, NativeShape.get());
    Info.m_startWorldTransform = ToBulletTransform(Setup.Transform.GetRotation(), Setup.Transform.GetLocation());
    Info.m_linearDamping = Setup.LinearDamping;
    Info.m_angularDamping = Setup.AngularDamping;
    Info.m_friction = Setup.Friction;
    Info.m_restitution = Setup.Restitution;
    Info.m_linearSleepingThreshold = SleepLinearSpeed;
    Info.m_angularSleepingThreshold = SleepAngularSpeed;
    Native = std::make_unique<btRigidBody>(Info);
    Native->setUserPointer(this);
    ApplyMotion();
}

FPhysicsBody::~FPhysicsBody()
{
    if (Scene)
    {
        RemoveFromWorld();
        Scene->Unregister(*this);
    }
}

// Makes Bullet's mass, flags and velocities match bSimulatePhysics, bKinematic and
// CollisionEnabled. Callers run it while the body is out of the world, because addRigidBody sorts
// bodies by these flags.
void FPhysicsBody::ApplyMotion()
{
    int Flags =
        Native->getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (bSimulatePhysics)
    {
        btVector3 Inertia(0.f, 0.f, 0.f);
        NativeShape->calculateLocalInertia(MassKg, Inertia);
        Native->setCollisionFlags(Flags);
        Native->setMassProps(MassKg, Inertia);
        Native->updateInertiaTensor();
        // Forced, because the plain setter refuses to leave DISABLE_DEACTIVATION, which a body
        // that was kinematic before still carries.
        Native->forceActivationState(ACTIVE_TAG);
        Native->setDeactivationTime(0.f);
        return;
    }
    Native->setMassProps(0.f, btVector3(0.f, 0.f, 0.f));
    Native->setLinearVelocity(btVector3(0.f, 0.f, 0.f));
    Native->setAngularVelocity(btVector3(0.f, 0.f, 0.f));
    // A moving body that the solver must see pushes simulating bodies as a
    // kinematic one; everything else stays static and is never stepped.
    const bool bPushes = bKinematic && CollisionEnabledHasPhysics(CollisionEnabled);
    // Has to come after setMassProps, which marks a massless body static; setting the flags last
    // leaves a pushing body kinematic only.
    Native->setCollisionFlags(Flags |
                              (bPushes ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT));
}

void FPhysicsBody::AddToWorld()
{
    // Worked out before the early return, so that even a body in no world has current bits for
    // SweepSingle, which reads them from the body.
    const FFilterBits Bits = MakeFilterBits(ObjectType, CollisionEnabled, Responses);
    FilterGroup = Bits.Group;
    FilterMask = Bits.Mask;
    if (!Scene || Place != EPlace::None)
    {
        return;
    }
    FPhysicsScene::FNative& Worlds = *Scene->Native;
    if (!NeedsSolver(bSimulatePhysics, CollisionEnabled))
    {
        Worlds.QueryOnly.Add(*this, Bits);
        Place = EPlace::QueryOnlyList;
        return;
    }
    // Query-only moves leave Bullet's interpolation transform at an old place. Without this, a
    // kinematic body's first step would take the whole distance since then for speed.
    if (bInterpolationBehind)
    {
        Native->setInterpolationWorldTransform(Native->getWorldTransform());
        bInterpolationBehind = false;
    }
    Worlds.World.addRigidBody(Native.get(), Bits.Group, Bits.Mask);
    if (!bSimulatePhysics && bKinematic && CollisionEnabledHasPhysics(CollisionEnabled))
    {
        // Bullet skips sleeping bodies when it derives kinematic velocities, and puts a body to
        // sleep when it is added as static, so a pusher is kept awake.
        Native->forceActivationState(DISABLE_DEACTIVATION);
    }
    Place = EPlace::SolverWorld;
}

void FPhysicsBody::RemoveFromWorld()
{
    if (!Scene)
    {
        return;
    }
    switch (Place)
    {
    case EPlace::SolverWorld: Scene->Native->World.removeRigidBody(Native.get()); break;
    case EPlace::QueryOnlyList:
        // The rotation still pending must reach Bullet before the body leaves, since it may enter
        // the solver's world next.
        CatchUpRotation();
        Scene->Native->QueryOnly.Remove(*this);
        break;
    case EPlace::None: break;
    }
    Place = EPlace::None;
}

void FPhysicsBody::PrefetchForMove() const
{
    // Its transforms, shape and flags lie in the first few lines.
    FMemory::Prefetch(Native.get(), 5 * 64);
    if (Place == EPlace::QueryOnlyList)
    {
        Scene->Native->QueryOnly.PrefetchEntry(QueryOnlySlot);
    }
}

FTransform FPhysicsBody::GetTransform() const
{
    CatchUpRotation();
    return ToEngineTransform(Native->getWorldTransform());
}

void FPhysicsBody::SetTransform(const FTransform& Transform)
{
    // The first move of a static body with physics collision makes it kinematic. It re-enters the
    // world so that Bullet files it anew; later moves skip this.
    if (!bSimulatePhysics && !bKinematic && CollisionEnabledHasPhysics(CollisionEnabled))
    {
        RemoveFromWorld();
        bKinematic = true;
        ApplyMotion();
        AddToWorld();
    }
    if (Place == EPlace::QueryOnlyList)
    {
        MoveQueryOnly(Transform);
        return;
    }
    const btTransform Target = ToBulletTransform(Transform.GetRotation(), Transform.GetLocation());
    Native->setWorldTransform(Target);
    // A kinematic body keeps its old interpolation transform: moved 10 cm before a step of 1/60 s,
    // it pushes at 0.1 m * 60 = 6 m/s. For the others a move is a teleport and adds no speed.
    if (bSimulatePhysics || !bKinematic || !CollisionEnabledHasPhysics(CollisionEnabled))
    {
        // Only a kinematic body derives a velocity from where it was.
        Native->setInterpolationWorldTransform(Target);
    }
    if (bSimulatePhysics)
    {
        Native->activate(true);
    }
    if (Place == EPlace::SolverWorld)
    {
        // Refreshes the broadphase bounds now, so that a query made before the next step finds the
        // body at its new place.
        Scene->Native->World.updateSingleAabb(Native.get());
    }
}

// Never simulating and never in the solver's world: its place and bounds now,
// its rotation when something reads it.
void FPhysicsBody::MoveQueryOnly(const FTransform& Transform)
{
    Native->getWorldTransform().setOrigin(ToBulletVector(Transform.GetLocation()));
    PendingRotation = Transform.GetRotation();
    bRotationBehind = true;
    bInterpolationBehind = true;
    // Gets nothing but the body, so the new origin must be stored first. The pending rotation does
    // not matter, as the bounds are those of a sphere about the centre.
    Scene->Native->QueryOnly.UpdateBounds(*this);
}

// Writes the pending rotation and keeps the origin, which is already current. Reading the
// transform, leaving the list and being a query's candidate all come through here first.
void FPhysicsBody::CatchUpRotation() const
{
    if (bRotationBehind)
    {
        Native->setWorldTransform(btTransform(ToBulletBasis(PendingRotation), Native->getWorldTransform().getOrigin()));
        bRotationBehind = false;
    }
}

void FPhysicsBody::SetSimulatePhysics(bool bSimulate)
{
    if (bSimulate == bSimulatePhysics)
    {
        return;
    }
    // Removal goes by Place, and AddToWorld then chooses the place anew from the changed flag.
    RemoveFromWorld();
    bSimulatePhysics = bSimulate;
    ApplyMotion();
    AddToWorld();
}

void FPhysicsBody::SetCollisionEnabled(ECollisionEnabled::Type Enabled)
{
    if (Enabled == CollisionEnabled)
    {
        return;
    }
    // Re-entering the world refreshes the broadphase groups and drops stale pairs.
    RemoveFromWorld();
    CollisionEnabled = Enabled;
    // Needed here because CollisionEnabled decides whether a moved body is kinematic or static;
    // object type and responses change only filter bits, so their setters go without it.
    ApplyMotion();
    AddToWorld();
}

void FPhysicsBody::SetObjectType(ECollisionChannel Channel)
{
    if (Channel == ObjectType)
    {
        return;
    }
    RemoveFromWorld();
    ObjectType = Channel;
    AddToWorld();
}

void FPhysicsBody::SetResponses(const FCollisionResponseContainer& NewResponses)
{
    // Equal responses return early and spare the body a costly re-entry, which would also drop its
    // contact pairs.
    if (NewResponses == Responses)
    {
        return;
    }
    RemoveFromWorld();
    Responses = NewResponses;
    AddToWorld();
}

FVector FPhysicsBody::GetLinearVelocity() const
{
    return ToEngineVector(Native->getLinearVelocity());
}

void FPhysicsBody::SetLinearVelocity(const FVector& Velocity)
{
    if (bSimulatePhysics)
    {
        Native->setLinearVelocity(ToBulletVector(Velocity));
        Native->activate(true);
    }
}

FVector FPhysicsBody::GetAngularVelocity() const
{
    return ToEngineDirection(Native->getAngularVelocity());
}

void FPhysicsBody::AddImpulseAtLocation(const FVector& Impulse, const FVector& Location)
{
    if (!bSimulatePhysics)
    {
        return;
    }
    // Bullet wants the point relative to the centre of mass, in world axes: a hit 50 cm above it
    // gives an offset of 0.5 m up, and a sideways impulse there also spins the body.
    const btVector3 Offset = ToBulletVector(Location) - Native->getCenterOfMassPosition();
    Native->activate(true);
    Native->applyImpulse(ToBulletVector(Impulse), Offset);
}

void FPhysicsBody::AddImpulse(const FVector& Impulse)
{
    if (!bSimulatePhysics)
    {
        return;
    }
    Native->activate(true);
    // An impulse of 1000 kg·cm/s becomes 10 kg·m/s and gives a 5 kg body 2 m/s, read back as 200
    // cm/s.
    Native->applyCentralImpulse(ToBulletVector(Impulse));
}

bool FPhysicsBody::IsAwake() const
{
    // A kinematic body counts as not awake, although Bullet keeps it active.
    return bSimulatePhysics && Native->isActive();
}

void FPhysicsBody::WakeUp()
{
    if (bSimulatePhysics)
    {
        Native->activate(true);
    }
}
} // namespace Engine::Detail
