#pragma once

// The floor that the benchmarks measure the engine layer against: the same
// room written straight against Bullet, in metres, with the engine's body
// settings for its static boxes and physics cubes.
#include "core/Math.h"

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace VuskBench
{
inline btVector3 Metres(const FVector& Centimetres)
{
    return {Centimetres.X * 0.01f, Centimetres.Y * 0.01f, Centimetres.Z * 0.01f};
}

// The collision group of everything that blocks.
constexpr int SolidGroup = 1 << 6;

class FPlainBulletScene
{
public:
    FPlainBulletScene(float GravityZ, float InCubeHalfExtent) : CubeHalfExtent(InCubeHalfExtent)
    {
        World.setGravity(btVector3(0.f, 0.f, GravityZ * 0.01f));
        World.setForceUpdateAllAabbs(false);
        // Pairs are found once per step rather than at every move.
        Broadphase.m_deferedcollide = true;
    }

    // A floor, a wall or a ceiling. Bullet's own friction and restitution
    // unless the room gives others.
    void AddStaticBox(const FVector& Centre, const FVector& HalfExtent, float Friction = 0.5f, float Restitution = 0.f)
    {
        auto Shape = std::make_unique<btBoxShape>(Metres(HalfExtent));
        btRigidBody::btRigidBodyConstructionInfo Info(0.f, nullptr, Shape.get());
        Info.m_startWorldTransform.setOrigin(Metres(Centre));
        Info.m_friction = Friction;
        Info.m_restitution = Restitution;
        auto Body = std::make_unique<btRigidBody>(Info);
        World.addRigidBody(Body.get(), SolidGroup, SolidGroup);
        Shapes.push_back(std::move(Shape));
        Bodies.push_back(std::move(Body));
    }

    // A simulated cube of water's density, as the engine's physics cubes.
    void AddCube(const FVector& Centre)
    {
        const float MassKg = 8.f * CubeHalfExtent * CubeHalfExtent * CubeHalfExtent * 0.001f;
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

protected:
    // A room whose own objects are in the world must take them out before
    // they go: the world's end still reaches everything it holds.
    void RemoveAllObjects()
    {
        for (int Index = World.getNumCollisionObjects() - 1; Index >= 0; --Index)
        {
            World.removeCollisionObject(World.getCollisionObjectArray()[Index]);
        }
    }

    const float CubeHalfExtent;
    btDefaultCollisionConfiguration Configuration;
    btCollisionDispatcher Dispatcher{&Configuration};
    btDbvtBroadphase Broadphase;
    btSequentialImpulseConstraintSolver Solver;
    btDiscreteDynamicsWorld World{&Dispatcher, &Broadphase, &Solver, &Configuration};
    btBoxShape CubeShape{Metres({CubeHalfExtent, CubeHalfExtent, CubeHalfExtent})};
    std::vector<std::unique_ptr<btCollisionShape>> Shapes;
    std::vector<std::unique_ptr<btRigidBody>> Bodies;
};
} // namespace VuskBench
