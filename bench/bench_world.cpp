// A closed room holding 100 physics cubes and N projectiles that fly, bounce
// and push the cubes, stepped at 1/60 s. The pairs compare:
// - BM_WorldTick/<N>: one step of the room through the engine layer (actors,
//   components, the world's step) against BM_PlainBullet/<N>, the same room
//   written straight against Bullet, the floor that the engine layer is
//   measured against. Both report the time of a step and RealTimeFactor, how
//   many times faster than real time a step runs.
// - BM_WorldWorstStep/10000: the slowest step of the engine's room over one
//   whole life span of the projectiles, as its time; MedianStepMs is the
//   median step of the same span, against which it is judged.
// Projectiles start with ages spread over their life span, as in a game that
// fires all the time, and each room is warmed up past one whole life span
// before it is timed. Every repetition times the same whole life span of
// steps at every size, which holds a whole number of collection periods, so
// each size pays its share of expiries, respawns and garbage collection.
// Every benchmark runs with repetitions and reports the median.

#include "../tests/support/BoxActor.h"
#include "BenchMain.h"
#include "BenchProject.h"
#include "PlainBulletScene.h"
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

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace
{
constexpr float StepSeconds = 1.f / 60.f;
// The engine's loop would collect now and then between frames: this often.
constexpr int CollectionPeriodSteps = 60;

// The room, in centimetres: a floor, a ceiling and four walls around an
// inside of 4000 x 4000 x 1000.
constexpr float RoomHalfWidth = 2000.f;
constexpr float RoomHeight = 1000.f;
constexpr float WallHalfThickness = 50.f;
constexpr float WallFriction = 0.7f;
constexpr float WallRestitution = 0.3f;
constexpr int CubesPerRow = 10;
constexpr float CubeHalfSize = 50.f;
constexpr float CubeSpacing = 350.f;

// The projectile, as the game fires it.
constexpr float ProjectileRadius = 5.f;
constexpr float ProjectileSpeed = 3000.f;
constexpr float ProjectileLifeSpan = 3.f;
constexpr int LifeSpanSteps = 180;
constexpr float Bounciness = 0.6f;
constexpr float Friction = 0.2f;
constexpr float StopSpeed = 5.f;
constexpr float GravityZ = -980.f;
constexpr int MaxMoveIterations = 8;
constexpr float HitImpulseScale = 100.f;

// Past one whole life span, so that every projectile of the start has been
// replaced; a whole number of collection periods, so that timing starts
// where a period does.
constexpr int WarmUpSteps = LifeSpanSteps + CollectionPeriodSteps;
static_assert(LifeSpanSteps % CollectionPeriodSteps == 0);

// How long the Index-th of Count projectiles has been flying at the start.
float StaggeredAge(int Index, int Count)
{
    return ProjectileLifeSpan * static_cast<float>(Index) / static_cast<float>(Count);
}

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

using FClock = std::chrono::steady_clock;

double SecondsSince(FClock::time_point Start)
{
    return std::chrono::duration<double>(FClock::now() - Start).count();
}

// Both scenes are measured the same way: warmed up first, then one whole
// life span of steps, one step an iteration.
template <class TRoom>
void RunSteps(benchmark::State& State)
{
    TRoom Room(static_cast<int>(State.range(0)));
    for (int Index = 0; Index < WarmUpSteps; ++Index)
    {
        Room.Step();
    }
    const FClock::time_point Start = FClock::now();
    while (State.KeepRunningBatch(LifeSpanSteps))
    {
        for (int Index = 0; Index < LifeSpanSteps; ++Index)
        {
            Room.Step();
        }
    }
    const double Seconds = SecondsSince(Start);
    State.counters["RealTimeFactor"] = Seconds > 0.0 ? State.iterations() * double(StepSeconds) / Seconds : 0.0;
}

// ---------------------------------------------------------------------------
// The floor: Bullet alone, in metres.

using VuskBench::Metres;
using VuskBench::SolidGroup;

class FPlainRoom : public VuskBench::FPlainBulletScene
{
public:
    explicit FPlainRoom(int NumProjectiles) : FPlainBulletScene(GravityZ, CubeHalfSize)
    {
        const float Span = RoomHalfWidth + 2.f * WallHalfThickness;
        AddStaticBox({0.f, 0.f, -WallHalfThickness}, {Span, Span, WallHalfThickness}, WallFriction, WallRestitution);
        AddStaticBox({0.f, 0.f, RoomHeight + WallHalfThickness}, {Span, Span, WallHalfThickness}, WallFriction,
                     WallRestitution);
        AddStaticBox({RoomHalfWidth + WallHalfThickness, 0.f, RoomHeight / 2.f},
                     {WallHalfThickness, Span, RoomHeight / 2.f}, WallFriction, WallRestitution);
        AddStaticBox({-RoomHalfWidth - WallHalfThickness, 0.f, RoomHeight / 2.f},
                     {WallHalfThickness, Span, RoomHeight / 2.f}, WallFriction, WallRestitution);
        AddStaticBox({0.f, RoomHalfWidth + WallHalfThickness, RoomHeight / 2.f},
                     {Span, WallHalfThickness, RoomHeight / 2.f}, WallFriction, WallRestitution);
        AddStaticBox({0.f, -RoomHalfWidth - WallHalfThickness, RoomHeight / 2.f},
                     {Span, WallHalfThickness, RoomHeight / 2.f}, WallFriction, WallRestitution);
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
        ProjectileBounds.resize(NumProjectiles);
        for (int Index = 0; Index < NumProjectiles; ++Index)
        {
            FProjectile& Projectile = Projectiles[Index];
            Projectile.Object = std::make_unique<btCollisionObject>();
            Projectile.Object->setCollisionShape(&ProjectileShape);
            Projectile.Object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            Spawn(Projectile);
            Projectile.Age = StaggeredAge(Index, NumProjectiles);
        }
    }

    ~FPlainRoom() { RemoveAllObjects(); }

    void Step()
    {
        for (size_t Index = 0; Index < Projectiles.size(); ++Index)
        {
            FProjectile& Projectile = Projectiles[Index];
            Projectile.Age += StepSeconds;
            if (Projectile.Age >= ProjectileLifeSpan - 1e-4f)
            {
                Spawn(Projectile);
            }
            else if (!Projectile.bStopped && !Move(Projectile))
            {
                Spawn(Projectile);
            }
            // The bounds of its sphere, as the engine keeps them.
            const btVector3& Centre = Projectile.Object->getWorldTransform().getOrigin();
            const btVector3 Reach(ProjectileRadius * 0.01f, ProjectileRadius * 0.01f, ProjectileRadius * 0.01f);
            ProjectileBounds[Index] = {Centre - Reach, Centre + Reach};
        }
        World.stepSimulation(StepSeconds, 0);
    }

private:
    struct FProjectile
    {
        std::unique_ptr<btCollisionObject> Object;
        btVector3 Velocity;
        float Age = 0.f;
        // A bounce left it too slow: it stays where it is until its life span ends.
        bool bStopped = false;
    };

    struct FBounds
    {
        btVector3 Min;
        btVector3 Max;
    };

    // A projectile's sweep; it only translates. Projectiles pass one
    // another, so it meets the walls and the cubes only: candidates from the
    // broadphase's trees, walked with a kept stack, each handed to Bullet's
    // narrow phase, which keeps the nearest hit.
    class FSweep final : public btDbvt::ICollide
    {
    public:
        FSweep(FPlainRoom& InRoom, const btTransform& InFrom, const btTransform& InTo)
            : Room(InRoom), From(InFrom), To(InTo), Result(From.getOrigin(), To.getOrigin())
        {}

        const btCollisionWorld::ClosestConvexResultCallback& Run()
        {
            btVector3 ShapeMin, ShapeMax;
            Room.ProjectileShape.getAabb(btTransform(From.getBasis()), ShapeMin, ShapeMax);
            const btVector3 Delta = To.getOrigin() - From.getOrigin();
            const btVector3 Direction = Delta.fuzzyZero() ? btVector3(0.f, 0.f, 0.f) : Delta.normalized();
            btVector3 Inverse;
            unsigned int Signs[3];
            for (int Axis = 0; Axis < 3; ++Axis)
            {
                Inverse[Axis] = Direction[Axis] == 0.f ? btScalar(BT_LARGE_FLOAT) : 1.f / Direction[Axis];
                Signs[Axis] = Inverse[Axis] < 0.f;
            }
            for (const btDbvt& Tree : Room.Broadphase.m_sets)
            {
                Tree.rayTestInternal(Tree.m_root, From.getOrigin(), To.getOrigin(), Inverse, Signs,
                                     Direction.dot(Delta), ShapeMin, ShapeMax, Room.TreeStack, *this);
            }
            return Result;
        }

        void Process(const btDbvtNode* Leaf) override
        {
            const auto* const Proxy = static_cast<const btBroadphaseProxy*>(Leaf->data);
            if ((Proxy->m_collisionFilterGroup & SolidGroup) && Result.m_closestHitFraction > 0.f)
            {
                auto* const Object = static_cast<btCollisionObject*>(Proxy->m_clientObject);
                btCollisionWorld::objectQuerySingle(&Room.ProjectileShape, From, To, Object,
                                                    Object->getCollisionShape(), Object->getWorldTransform(), Result,
                                                    0.f);
            }
        }

    private:
        FPlainRoom& Room;
        const btTransform& From;
        const btTransform& To;
        btCollisionWorld::ClosestConvexResultCallback Result;
    };

    void Spawn(FProjectile& Projectile)
    {
        const FSpawnPoint Point = Spawns.Next();
        Projectile.Age = 0.f;
        Projectile.bStopped = false;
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

    // False when the projectile ends: it pushed a cube.
    bool Move(FProjectile& Projectile)
    {
        const btVector3 Gravity(0.f, 0.f, GravityZ * 0.01f);
        btVector3 Location = Projectile.Object->getWorldTransform().getOrigin();
        float Remaining = StepSeconds;
        for (int Iteration = 0; Iteration < MaxMoveIterations && Remaining > 1e-6f; ++Iteration)
        {
            const btVector3 Start = Location;
            const btVector3 End = Start + Projectile.Velocity * Remaining + Gravity * (0.5f * Remaining * Remaining);
            const btMatrix3x3& Facing = Projectile.Object->getWorldTransform().getBasis();
            const btTransform From(Facing, Start);
            const btTransform To(Facing, End);
            FSweep Swept(*this, From, To);
            const btCollisionWorld::ClosestConvexResultCallback& Sweep = Swept.Run();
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
                    Projectile.Velocity.setZero();
                    Projectile.bStopped = true;
                    break;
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

    btSphereShape ProjectileShape{ProjectileRadius * 0.01f};
    std::vector<FProjectile> Projectiles;
    // The projectiles take no part in the solver's step and stay out of its
    // broadphase: as the engine keeps its query-only bodies, a flat list of
    // their bounds, side by side, for whatever else would look for them.
    std::vector<FBounds> ProjectileBounds;
    btAlignedObjectArray<const btDbvtNode*> TreeStack;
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
        NumOtherActors = World->GetActors().size();
        NumInFlight = static_cast<size_t>(NumProjectiles);
        for (int Index = 0; Index < NumProjectiles; ++Index)
        {
            Spawn()->SetLifeSpan(ProjectileLifeSpan - StaggeredAge(Index, NumProjectiles));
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
        // The projectiles that ended are replaced, so that N stay in flight;
        // as the game fires them, nothing keeps a list of them.
        for (size_t Alive = World->GetActors().size() - NumOtherActors; Alive < NumInFlight; ++Alive)
        {
            Spawn();
        }
        // As the world's own collection, it leaves what it found to the
        // purge of the steps that follow.
        if (++Steps % CollectionPeriodSteps == 0)
        {
            CollectGarbage(false);
        }
    }

private:
    AActor* Spawn()
    {
        const FSpawnPoint Point = Spawns.Next();
        return World->SpawnActor<AActor>(AvuskProjectile::GetOrRegisterClass(), Point.Location, Point.Rotation);
    }

    // A body's friction and restitution are the engine's defaults, the
    // plain room's WallFriction and WallRestitution.
    void AddBox(const FVector& Centre, const FVector& HalfExtent, bool bSimulate)
    {
        VuskTest::SpawnBoxActor(*World, Centre, HalfExtent, FRotator::ZeroRotator, bSimulate);
    }

    UWorld* World = nullptr;
    // The walls and the cubes.
    size_t NumOtherActors = 0;
    size_t NumInFlight = 0;
    FSpawnPoints Spawns;
    int Steps = 0;
};

void BM_WorldTick(benchmark::State& State)
{
    RunSteps<FEngineRoom>(State);
}

// Each step of one life span timed on its own; the slowest is the time.
void BM_WorldWorstStep(benchmark::State& State)
{
    FEngineRoom Room(static_cast<int>(State.range(0)));
    for (int Index = 0; Index < WarmUpSteps; ++Index)
    {
        Room.Step();
    }
    std::vector<double> StepTimes(LifeSpanSteps);
    for (auto _ : State)
    {
        for (double& Seconds : StepTimes)
        {
            const FClock::time_point Start = FClock::now();
            Room.Step();
            Seconds = SecondsSince(Start);
        }
        State.SetIterationTime(*std::max_element(StepTimes.begin(), StepTimes.end()));
    }
    std::nth_element(StepTimes.begin(), StepTimes.begin() + LifeSpanSteps / 2, StepTimes.end());
    State.counters["MedianStepMs"] = StepTimes[LifeSpanSteps / 2] * 1000.0;
}
} // namespace

BENCHMARK(BM_WorldTick)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainBullet)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldWorstStep)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

// One run of each benchmark times exactly one life span of steps (no minimum
// time), five times over.
int main(int ArgumentCount, char** Arguments)
{
    return BenchMain::Run(
        ArgumentCount, Arguments,
        {"--benchmark_min_time=0", "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"});
}
