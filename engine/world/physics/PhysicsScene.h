#pragma once

#include "world/physics/CollisionTypes.h"

#include <memory>
#include <optional>
#include <vector>

class btRigidBody;
class btConvexShape;

namespace Engine::Detail
{
class FPhysicsScene;
class FQueryOnlyBodies;

// Mass of a simulating body without one set: its volume times the density of
// water, in kilograms per cubic centimetre.
inline constexpr float DefaultDensityKgPerCm3 = 0.001f;

struct FPhysicsBodySetup
{
    FCollisionShape Shape = FCollisionShape::MakeSphere(1.f);
    // World transform; its scale is baked into the shape.
    FTransform Transform;
    bool bSimulatePhysics = false;
    ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
    ECollisionChannel ObjectType = ECC_WorldStatic;
    FCollisionResponseContainer Responses;
    // Kilograms; zero or less takes the shape's volume times the default density.
    float MassKg = 0.f;
    float LinearDamping = 0.01f;
    float AngularDamping = 0.f;
    float Friction = 0.7f;
    float Restitution = 0.3f;
    // Rigid-body contacts that start during a step are reported for this body.
    bool bNotifyContacts = false;
    // Bodies of one owner (an actor) never block one another's moves; 0 is no owner.
    uint64 OwnerId = 0;
    void* UserData = nullptr;
};

// One collision body in a scene. Static and kinematic bodies go where the
// engine puts them; simulating bodies are moved by the solver and read back.
class FPhysicsBody
{
public:
    ~FPhysicsBody();
    FPhysicsBody(const FPhysicsBody&) = delete;
    FPhysicsBody& operator=(const FPhysicsBody&) = delete;

    FTransform GetTransform() const;
    // Puts the body there at once (a teleport, not a sweep).
    void SetTransform(const FTransform& Transform);

    bool IsSimulatingPhysics() const { return bSimulatePhysics; }
    void SetSimulatePhysics(bool bSimulate);
    ECollisionEnabled::Type GetCollisionEnabled() const { return CollisionEnabled; }
    void SetCollisionEnabled(ECollisionEnabled::Type Enabled);
    ECollisionChannel GetObjectType() const { return ObjectType; }
    const FCollisionResponseContainer& GetResponses() const { return Responses; }
    void SetObjectType(ECollisionChannel Channel);
    void SetResponses(const FCollisionResponseContainer& NewResponses);
    ECollisionResponse GetResponseTo(ECollisionChannel Channel) const { return Responses.GetResponse(Channel); }

    const FCollisionShape& GetShape() const { return Shape; }
    float GetMass() const { return MassKg; }
    FVector GetLinearVelocity() const;
    void SetLinearVelocity(const FVector& Velocity);
    FVector GetAngularVelocity() const;
    // Kilogram-centimetres per second at a world location; wakes the body.
    void AddImpulseAtLocation(const FVector& Impulse, const FVector& Location);
    void AddImpulse(const FVector& Impulse);
    bool IsAwake() const;
    void WakeUp();

    void SetNotifyContacts(bool bNotify) { bNotifyContacts = bNotify; }
    bool GetNotifyContacts() const { return bNotifyContacts; }
    uint64 GetOwnerId() const { return OwnerId; }
    void* GetUserData() const { return UserData; }
    uint32 GetId() const { return Id; }
    FPhysicsScene* GetScene() const { return Scene; }

    // Asks for what a move of the body reads and writes: the Bullet body
    // and, for a query-only body, its entry in the scene's list.
    void PrefetchForMove() const;

    // The Bullet body, for code that speaks to Bullet directly.
    btRigidBody* GetNativeBody() const
    {
        CatchUpRotation();
        return Native.get();
    }

private:
    friend class FPhysicsScene;
    friend class FQueryOnlyBodies;
    friend class FCandidateTest;
    FPhysicsBody(FPhysicsScene& InScene, const FPhysicsBodySetup& Setup, uint32 InId);

    void AddToWorld();
    void RemoveFromWorld();
    void ApplyMotion();
    void MoveQueryOnly(const FTransform& Transform);
    void CatchUpRotation() const;

    FPhysicsScene* Scene;
    // Shared with every body of the same shape and size.
    std::shared_ptr<btConvexShape> NativeShape;
    std::unique_ptr<btRigidBody> Native;
    FCollisionShape Shape;
    FCollisionResponseContainer Responses;
    float MassKg;
    uint64 OwnerId;
    void* UserData;
    uint32 Id;
    uint32 SceneIndex = 0;
    ECollisionChannel ObjectType;
    ECollisionEnabled::Type CollisionEnabled;
    bool bSimulatePhysics;
    bool bNotifyContacts;
    // A body made static becomes kinematic the first time the engine moves it.
    bool bKinematic = false;
    // Moves of a query-only body leave the solver's interpolation transform
    // behind; the body takes it up again when it joins the solver.
    bool bInterpolationBehind = false;
    // A query-only body moves thousands of times for each time anything
    // reads which way it is turned, so its Bullet rotation is made only then,
    // from the last rotation it was given.
    mutable bool bRotationBehind = false;
    FQuat PendingRotation;
    // Where the scene keeps the body; a query-only body's slot in its list.
    enum class EPlace : uint8
    {
        None,
        SolverWorld,
        QueryOnlyList,
    };
    EPlace Place = EPlace::None;
    int32 QueryOnlySlot = -1;
    // The collision settings as broadphase filter bits (see PhysicsNative.h).
    int32 FilterGroup = 0;
    int32 FilterMask = 0;
};

// Who asks a query, and how it answers every other body.
struct FCollisionQuery
{
    ECollisionChannel ObjectType = ECC_WorldDynamic;
    FCollisionResponseContainer Responses;
    const FPhysicsBody* IgnoreBody = nullptr;
    uint64 IgnoreOwnerId = 0;

    static FCollisionQuery ForBody(const FPhysicsBody& Body);
    // Both sides block each other, and the other body answers queries.
    bool Blocks(const FPhysicsBody& Other) const;
};

struct FPhysicsHit
{
    FPhysicsBody* Body = nullptr;
    // Share of the move done before the hit, 0 to 1.
    float Time = 1.f;
    float Distance = 0.f;
    // Where the swept shape's centre stops.
    FVector Location;
    // The point touched on the body that was hit, and its surface normal there.
    FVector ImpactPoint;
    FVector ImpactNormal;
    // The normal of the swept shape at the contact, facing away from the body hit.
    FVector Normal;
    bool bStartPenetrating = false;
};

// A rigid-body contact that began during a step. Normal points from B towards A.
struct FPhysicsContact
{
    FPhysicsBody* BodyA = nullptr;
    FPhysicsBody* BodyB = nullptr;
    FVector Location;
    FVector Normal;
    FVector NormalImpulse;
};

class FPhysicsScene
{
public:
    FPhysicsScene();
    ~FPhysicsScene();
    FPhysicsScene(const FPhysicsScene&) = delete;
    FPhysicsScene& operator=(const FPhysicsScene&) = delete;

    std::unique_ptr<FPhysicsBody> CreateBody(const FPhysicsBodySetup& Setup);

    // One step of the solver; contacts that began in it are then in GetContacts.
    void Step(float DeltaSeconds);
    const std::vector<FPhysicsContact>& GetContacts() const { return Contacts; }

    // Centimetres per second squared along Z.
    float GetGravityZ() const { return GravityZ; }

    // Sweeps the body's own shape from Start to End (the body itself stays
    // put) and returns the first blocking hit.
    bool SweepSingle(const FPhysicsBody& Body, const FVector& Start, const FVector& End, const FQuat& Rotation,
                     FPhysicsHit& OutHit) const;
    bool SweepSingle(const FCollisionShape& Shape, const FQuat& Rotation, const FVector& Start, const FVector& End,
                     const FCollisionQuery& Query, FPhysicsHit& OutHit) const;
    // Whether the shape, placed there, overlaps a body that blocks it.
    bool OverlapBlocking(const FCollisionShape& Shape, const FTransform& Transform, const FCollisionQuery& Query) const;
    // A place within MaxDistance of Location where the shape is free, pushed
    // out of whatever blocks it, or nothing.
    std::optional<FVector> FindFreeLocation(const FCollisionShape& Shape, const FQuat& Rotation,
                                            const FVector& Location, const FCollisionQuery& Query,
                                            float MaxDistance) const;

    int32 GetNumBodies() const { return static_cast<int32>(Bodies.size()); }

private:
    friend class FPhysicsBody;
    struct FNative;

    void Register(FPhysicsBody& Body);
    void Unregister(FPhysicsBody& Body);
    void CollectContacts();

    std::unique_ptr<FNative> Native;
    std::vector<FPhysicsBody*> Bodies;
    std::vector<FPhysicsContact> Contacts;
    float GravityZ = -980.f;
    uint32 NextBodyId = 1;
};
} // namespace Engine::Detail
