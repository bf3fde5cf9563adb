// One step of 1/60 s of a closed room holding 100 physics cubes and N
// projectiles that fly, bounce and push the cubes. BM_PlainBullet is the
// scene written straight against Bullet, the floor that the engine layer is
// measured against.

#include "BenchProject.h"
#include "core/Math.h"
#include "object/GarbageCollection.h"
#include "object/Registration.h"
#include "object/UObjectGlobals.h"
#include "vuskProjectile.h"
#include "world/Actor.h"
#include "world/BoxComponent.h"
#include "world/World.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace
{
constexpr float StepSeconds = 1.f / 60.f;
constexpr int WarmUpSteps = 30;

// The room, in centimetres: a floor, a ceiling and four walls around an
// inside of 4000 x 4000 x 1000.
constexpr float RoomHalfWidth = 2000.f;
constexpr float RoomHeight = 1000.f;
constexpr float WallHalfThickness = 50.f;
constexpr int CubesPerRow = 10;
constexpr float CubeHalfSize = 50.f;
constexpr float CubeSpacing = 350.f;

// The projectile, as the game fires it.
constexpr float ProjectileRadius = 5.f;
constexpr float ProjectileSpeed = 3000.f;
constexpr float ProjectileLifeSpan = 3.f;
constexpr float Bounciness = 0.6f;
constexpr float Friction = 0.2f;
constexpr float StopSpeed = 5.f;
constexpr float GravityZ = -980.f;
constexpr int MaxMoveIterations = 8;
constexpr float HitImpulseScale = 100.f;

struct FSpawnPoint
{
    FVector Location;
    FRotator Rotation;
};

// Where new projectiles appear: anywhere above the cubes, in any direction
// level or up to 30 degrees off it. Seeded, so every run flies the same.
class FSpawnPoints
{
public:
    FSpawnPoint Next()
    {
        std::uniform_real_distribution<float> Across(-RoomHalfWidth + 100.f, RoomHalfWidth - 100.f);
        std::uniform_real_distribution<float> Up(200.f, RoomHeight - 100.f);
        std::uniform_real_distribution<float> Yaw(-180.f, 180.f);
        std::uniform_real_distribution<float> Pitch(-30.f, 30.f);
        return {{Across(Random), Across(Random), Up(Random)}, {Pitch(Random), Yaw(Random), 0.f}};
    }

private:
    std::minstd_rand Random{20231};
};

class FTimedSteps
{
public:
    explicit FTimedSteps(benchmark::State& InState) : State(InState), Start(std::chrono::steady_clock::now()) {}
    ~FTimedSteps()
    {
        const double Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
        // How many times faster than real time a step runs.
        State.counters["RealTimeFactor"] = Seconds > 0.0 ? State.iterations() * double(StepSeconds) / Seconds : 0.0;
    }

private:
    benchmark::State& State;
    std::chrono::steady_clock::time_point Start;
};

// Both scenes are measured the same way: warmed up first, so that the
// projectiles are already flying and bouncing, then one step per iteration.
template <class TRoom>
void RunSteps(benchmark::State& State)
{
    TRoom Room(static_cast<int>(State.range(0)));
    for (int Index = 0; Index < WarmUpSteps; ++Index)
    {
        Room.Step();
    }
    FTimedSteps Timer(State);
    for (auto _ : State)
    {
        Room.Step();
    }
}

// ---------------------------------------------------------------------------
// The floor: Bullet alone, in metres.

btVector3 Metres(const FVector& Centimetres)
{
    return {Centimetres.X * 0.01f, Centimetres.Y * 0.01f, Centimetres.Z * 0.01f};
}

constexpr int SolidGroup = 1 << 6;
constexpr int QueryGroup = 1 << 7;

class FPlainRoom
{
public:
    explicit FPlainRoom(int NumProjectiles)
    {
        World.setGravity(btVector3(0.f, 0.f, GravityZ * 0.01f));
        World.setForceUpdateAllAabbs(false);
        // Pairs are found once per step rather than at every move.
        Broadphase.m_deferedcollide = true;
        const float Span = RoomHalfWidth + 2.f * WallHalfThickness;
        AddWall({0.f, 0.f, -WallHalfThickness}, {Span, Span, WallHalfThickness});
        AddWall({0.f, 0.f, RoomHeight + WallHalfThickness}, {Span, Span, WallHalfThickness});
        AddWall({RoomHalfWidth + WallHalfThickness, 0.f, RoomHeight / 2.f},
                {WallHalfThickness, Span, RoomHeight / 2.f});
        AddWall({-RoomHalfWidth - WallHalfThickness, 0.f, RoomHeight / 2.f},
                {WallHalfThickness, Span, RoomHeight / 2.f});
        AddWall({0.f, RoomHalfWidth + WallHalfThickness, RoomHeight / 2.f},
                {Span, WallHalfThickness, RoomHeight / 2.f});
        AddWall({0.f, -RoomHalfWidth - WallHalfThickness, RoomHeight / 2.f},
                {Span, WallHalfThickness, RoomHeight / 2.f});
        const float FirstCube = -CubeSpacing * (CubesPerRow - 1) / 2.f;
        for (int Row = 0; Row < CubesPerRow; ++Row)
        {
            for (int Column = 0; Column < CubesPerRow; ++Column)
            {
                AddCube({FirstCube + Column * CubeSpacing, FirstCube + Row * CubeSpacing, CubeHalfSize});
            }
        }
        ProjectileShape.setMargin(ProjectileRadius * 0.01f);
        Projectiles.resize(NumProjectiles);
        for (FProjectile& Projectile : Projectiles)
        {
            Projectile.Object = std::make_unique<btCollisionObject>();
            Projectile.Object->setCollisionShape(&ProjectileShape);
            Projectile.Object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            Spawn(Projectile);
            World.addCollisionObject(Projectile.Object.get(), QueryGroup, 0);
            Projectile.Object->setActivationState(ISLAND_SLEEPING);
        }
    }

    ~FPlainRoom()
    {
        for (int Index = World.getNumCollisionObjects() - 1; Index >= 0; --Index)
        {
            World.removeCollisionObject(World.getCollisionObjectArray()[Index]);
        }
    }

    void Step()
    {
        for (FProjectile& Projectile : Projectiles)
        {
            Projectile.Age += StepSeconds;
            if (Projectile.Age >= ProjectileLifeSpan || !Move(Projectile))
            {
                Spawn(Projectile);
            }
            World.updateSingleAabb(Projectile.Object.get());
        }
        World.stepSimulation(StepSeconds, 0);
    }

private:
    struct FProjectile
    {
        std::unique_ptr<btCollisionObject> Object;
        btVector3 Velocity;
        float Age = 0.f;
    };

    class FSweep final : public btCollisionWorld::ClosestConvexResultCallback
    {
    public:
        FSweep(const btCollisionObject* InSelf, const btVector3& From, const btVector3& To)
            : ClosestConvexResultCallback(From, To), Self(InSelf)
        {}
        bool needsCollision(btBroadphaseProxy* Proxy) const override { return Proxy->m_clientObject != Self; }

    private:
        const btCollisionObject* Self;
    };

    void AddWall(const FVector& Centre, const FVector& HalfExtent)
    {
        auto Shape = std::make_unique<btBoxShape>(Metres(HalfExtent));
        btRigidBody::btRigidBodyConstructionInfo Info(0.f, nullptr, Shape.get());
        Info.m_startWorldTransform.setOrigin(Metres(Centre));
        auto Body = std::make_unique<btRigidBody>(Info);
        World.addRigidBody(Body.get(), SolidGroup, SolidGroup);
        Shapes.push_back(std::move(Shape));
        Bodies.push_back(std::move(Body));
    }

    void AddCube(const FVector& Centre)
    {
        const float MassKg = 8.f * CubeHalfSize * CubeHalfSize * CubeHalfSize * 0.001f;
        btVector3 Inertia;
        CubeShape.calculateLocalInertia(MassKg, Inertia);
        btRigidBody::btRigidBodyConstructionInfo Info(MassKg, nullptr, &CubeShape, Inertia);
        Info.m_startWorldTransform.setOrigin(Metres(Centre));
        Info.m_friction = 0.7f;
        Info.m_restitution = 0.3f;
        Info.m_linearDamping = 0.01f;
        Info.m_linearSleepingThreshold = 0.05f;
        Info.m_angularSleepingThreshold = 0.1f;
        auto Body = std::make_unique<btRigidBody>(Info);
        World.addRigidBody(Body.get(), SolidGroup, SolidGroup);
        Bodies.push_back(std::move(Body));
    }

    void Spawn(FProjectile& Projectile)
    {
        const FSpawnPoint Point = Spawns.Next();
        Projectile.Age = 0.f;
        Projectile.Velocity = Metres(Point.Rotation.Vector() * ProjectileSpeed);
        Place(Projectile, Metres(Point.Location));
    }

    void Place(FProjectile& Projectile, const btVector3& Location)
    {
        const FQuat Facing =
            FVector(Projectile.Velocity.x(), Projectile.Velocity.y(), Projectile.Velocity.z()).Rotation().Quaternion();
        Projectile.Object->setWorldTransform(
            btTransform(btQuaternion(Facing.X, Facing.Y, Facing.Z, Facing.W), Location));
    }

    // False when the projectile ends: it pushed a cube, or a bounce left it still.
    bool Move(FProjectile& Projectile)
    {
        const btVector3 Gravity(0.f, 0.f, GravityZ * 0.01f);
        btVector3 Location = Projectile.Object->getWorldTransform().getOrigin();
        float Remaining = StepSeconds;
        for (int Iteration = 0; Iteration < MaxMoveIterations && Remaining > 1e-6f; ++Iteration)
        {
            const btVector3 Start = Location;
            const btVector3 End = Start + Projectile.Velocity * Remaining + Gravity * (0.5f * Remaining * Remaining);
            const btTransform& Facing = Projectile.Object->getWorldTransform();
            FSweep Sweep(Projectile.Object.get(), Start, End);
            World.convexSweepTest(&ProjectileShape, btTransform(Facing.getRotation(), Start),
                                  btTransform(Facing.getRotation(), End), Sweep);
            if (!Sweep.hasHit())
            {
                Projectile.Velocity += Gravity * Remaining;
                Location = End;
                break;
            }
            const btScalar Length = (End - Start).length();
            const btScalar Time = std::fmax(0.f, Sweep.m_closestHitFraction - 0.001f / Length);
            const float Used = Remaining * Time;
            Location = Start + (End - Start) * Time;
            Projectile.Velocity += Gravity * Used;
            Remaining -= Used;
            btRigidBody* Other = btRigidBody::upcast(const_cast<btCollisionObject*>(Sweep.m_hitCollisionObject));
            if (Other && !Other->isStaticOrKinematicObject())
            {
                // Velocity in cm/s times 100 is kg·cm/s, which is Bullet's kg·m/s times 100.
                Other->activate(true);
                Other->applyImpulse(Projectile.Velocity * HitImpulseScale, Location - Other->getCenterOfMassPosition());
                return false;
            }
            const btVector3 Normal = Sweep.m_hitNormalWorld.normalized();
            const btScalar Into = Projectile.Velocity.dot(Normal);
            if (Into < 0.f)
            {
                const btVector3 Along = Normal * Into;
                Projectile.Velocity = (Projectile.Velocity - Along) * (1.f - Friction) - Along * Bounciness;
                if (Projectile.Velocity.length() * 100.f < StopSpeed)
                {
                    return false;
                }
            }
        }
        const btScalar Speed = Projectile.Velocity.length();
        if (Speed * 100.f > ProjectileSpeed)
        {
            Projectile.Velocity *= ProjectileSpeed * 0.01f / Speed;
        }
        Place(Projectile, Location);
        return true;
    }

    btDefaultCollisionConfiguration Configuration;
    btCollisionDispatcher Dispatcher{&Configuration};
    btDbvtBroadphase Broadphase;
    btSequentialImpulseConstraintSolver Solver;
    btDiscreteDynamicsWorld World{&Dispatcher, &Broadphase, &Solver, &Configuration};
    btBoxShape CubeShape{Metres({CubeHalfSize, CubeHalfSize, CubeHalfSize})};
    btSphereShape ProjectileShape{ProjectileRadius * 0.01f};
    std::vector<std::unique_ptr<btCollisionShape>> Shapes;
    std::vector<std::unique_ptr<btRigidBody>> Bodies;
    std::vector<FProjectile> Projectiles;
    FSpawnPoints Spawns;
};

void BM_PlainBullet(benchmark::State& State)
{
    RunSteps<FPlainRoom>(State);
}

// ---------------------------------------------------------------------------
// The same room through the engine layer: actors, components, the world's step.

void StartEngineOnce()
{
    static const bool bStarted = [] {
        VuskBench::LoadProjectCollisionProfiles();
        ProcessNewlyLoadedUObjects();
        return true;
    }();
    (void)bStarted;
}

class FEngineRoom
{
public:
    explicit FEngineRoom(int NumProjectiles)
    {
        StartEngineOnce();
        World = NewObject<UWorld>();
        World->AddToRoot();
        const float Span = RoomHalfWidth + 2.f * WallHalfThickness;
        AddBox({0.f, 0.f, -WallHalfThickness}, {Span, Span, WallHalfThickness}, false);
        AddBox({0.f, 0.f, RoomHeight + WallHalfThickness}, {Span, Span, WallHalfThickness}, false);
        AddBox({RoomHalfWidth + WallHalfThickness, 0.f, RoomHeight / 2.f}, {WallHalfThickness, Span, RoomHeight / 2.f},
               false);
        AddBox({-RoomHalfWidth - WallHalfThickness, 0.f, RoomHeight / 2.f}, {WallHalfThickness, Span, RoomHeight / 2.f},
               false);
        AddBox({0.f, RoomHalfWidth + WallHalfThickness, RoomHeight / 2.f}, {Span, WallHalfThickness, RoomHeight / 2.f},
               false);
        AddBox({0.f, -RoomHalfWidth - WallHalfThickness, RoomHeight / 2.f}, {Span, WallHalfThickness, RoomHeight / 2.f},
               false);
        const float FirstCube = -CubeSpacing * (CubesPerRow - 1) / 2.f;
        for (int Row = 0; Row < CubesPerRow; ++Row)
        {
            for (int Column = 0; Column < CubesPerRow; ++Column)
            {
                AddBox({FirstCube + Column * CubeSpacing, FirstCube + Row * CubeSpacing, CubeHalfSize},
                       {CubeHalfSize, CubeHalfSize, CubeHalfSize}, true);
            }
        }
        Projectiles.resize(NumProjectiles);
        for (TWeakObjectPtr<AActor>& Projectile : Projectiles)
        {
            Projectile = Spawn();
        }
    }

    ~FEngineRoom()
    {
        World->DestroyWorld();
        World->RemoveFromRoot();
        CollectGarbage();
    }

    void Step()
    {
        World->StepWorld();
        // A projectile that ended is replaced, so that N stay in flight.
        for (TWeakObjectPtr<AActor>& Projectile : Projectiles)
        {
            if (!Projectile.IsValid())
            {
                Projectile = Spawn();
            }
        }
        // As the engine's loop would, now and then between frames.
        if (++Steps % 60 == 0)
        {
            CollectGarbage();
        }
    }

private:
    AActor* Spawn()
    {
        const FSpawnPoint Point = Spawns.Next();
        return World->SpawnActor<AActor>(AvuskProjectile::GetOrRegisterClass(), Point.Location, Point.Rotation);
    }

    void AddBox(const FVector& Centre, const FVector& HalfExtent, bool bSimulate)
    {
        AActor* const Actor = World->SpawnActor<AActor>(AActor::GetOrRegisterClass(), Centre, FRotator::ZeroRotator);
        UBoxComponent* const Box = NewObject<UBoxComponent>(Actor);
        Box->BoxExtent = HalfExtent;
        Box->SetCollisionProfileName(FName(bSimulate ? TEXT("PhysicsActor") : TEXT("BlockAll")));
        Box->BodyInstance.bSimulatePhysics = bSimulate;
        Actor->SetRootComponent(Box);
        Box->SetWorldLocation(Centre);
        Box->RegisterComponent();
    }

    UWorld* World = nullptr;
    std::vector<TWeakObjectPtr<AActor>> Projectiles;
    FSpawnPoints Spawns;
    int Steps = 0;
};

void BM_WorldTick(benchmark::State& State)
{
    RunSteps<FEngineRoom>(State);
}
} // namespace

BENCHMARK(BM_WorldTick)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainBullet)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
