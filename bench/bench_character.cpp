// The character's two costs per 1/60 s step, each against the floor it is
// measured by.
//
// Walking: one step of a character walking on the floor of a demo-like room
// (a floor, four walls and 24 physics cubes resting on the floor, no other
// pawns), walking a circle at full speed through the open middle of it.
// BM_CharacterWalkStep is the engine's: the character, its movement and the
// world's whole step. BM_PlainCapsuleSweeps is the floor it is measured
// against: the same room straight in Bullet, with the same sweeps per step
// (one capsule sweep across the ground for the step's move and one straight
// down for the floor, the same capsule and distances), the capsule moved as
// a kinematic body and the same physics step.
//
// Input: BM_InputStep is one step of the player's input for the possessed
// first-person character with all twelve of its bindings (the mouse acts as
// touch): the device's reports, then the controller's dispatch through the
// project's input mappings. Two movement keys and both rate sticks are held,
// the mouse moves back and forth, and the jump key and the left button go
// down and up on alternate steps, so every step dispatches one action event,
// one touch event and all six axes. BM_DirectHandlerCalls makes the same
// calls, with the same values, straight on the character.

#include "../tests/support/BoxActor.h"
#include "../tests/support/vuskCharacterTestAccess.h"
#include "BenchMain.h"
#include "BenchProject.h"
#include "PlainBulletScene.h"
#include "core/Config.h"
#include "core/Math.h"
#include "gameplay/Character.h"
#include "gameplay/InputComponent.h"
#include "gameplay/InputDevice.h"
#include "gameplay/InputSettings.h"
#include "gameplay/PlayerController.h"
#include "gameplay/SkeletalMesh.h"
#include "object/BlueprintGeneratedClass.h"
#include "object/GarbageCollection.h"
#include "object/Registration.h"
#include "object/UObjectGlobals.h"
#include "world/Actor.h"
#include "world/BoxComponent.h"
#include "world/World.h"
#include "world/collision/CollisionProfile.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr float StepSeconds = 1.f / 60.f;
constexpr int SettleSteps = 600;
constexpr int WarmUpSteps = 60;

// The room, in centimetres: a floor and four walls around an inside of
// 3000 x 3000, the cubes in a ring well outside the walking circle.
constexpr float RoomHalfWidth = 1500.f;
constexpr float WallHeight = 400.f;
constexpr float WallHalfThickness = 50.f;
constexpr int NumCubes = 24;
constexpr float CubeRingRadius = 1000.f;
constexpr float CubeHalfSize = 50.f;

// The character: its capsule, its walking speed and its floor check.
constexpr float CapsuleRadius = 34.f;
constexpr float CapsuleHalfHeight = 88.f;
constexpr float WalkSpeed = 600.f;
// The movement's floor sweep reaches its step height and its hover band.
constexpr float FloorReach = 45.f + 2.4f;
constexpr float StandingZ = CapsuleHalfHeight + 2.15f;
// A circle of WalkSpeed / TurnRate = 300 cm about the room's centre.
constexpr float TurnRate = 2.f;

FVector Heading(int Step)
{
    const float Angle = TurnRate * StepSeconds * static_cast<float>(Step);
    return {std::cos(Angle), std::sin(Angle), 0.f};
}

FVector CubeCentre(int Index)
{
    const float Angle = 2.f * FMath::Pi * static_cast<float>(Index) / NumCubes;
    return {CubeRingRadius * std::cos(Angle), CubeRingRadius * std::sin(Angle), CubeHalfSize};
}

struct FWall
{
    FVector Centre;
    FVector HalfExtent;
};

// The floor, then the four walls.
std::vector<FWall> RoomBlocks()
{
    const float Span = RoomHalfWidth + 2.f * WallHalfThickness;
    const float Side = RoomHalfWidth + WallHalfThickness;
    const float Up = WallHeight / 2.f;
    return {{{0.f, 0.f, -WallHalfThickness}, {Span, Span, WallHalfThickness}},
            {{Side, 0.f, Up}, {WallHalfThickness, Span, Up}},
            {{-Side, 0.f, Up}, {WallHalfThickness, Span, Up}},
            {{0.f, Side, Up}, {Span, WallHalfThickness, Up}},
            {{0.f, -Side, Up}, {Span, WallHalfThickness, Up}}};
}

template <class TRoom>
void RunSteps(benchmark::State& State)
{
    TRoom Room;
    for (int Index = 0; Index < WarmUpSteps; ++Index)
    {
        Room.Step();
    }
    const double Before = Room.Travelled();
    for (auto _ : State)
    {
        Room.Step();
    }
    // Centimetres the capsule moved per step: both walk at the same speed.
    State.counters["CmPerStep"] = (Room.Travelled() - Before) / static_cast<double>(State.iterations());
}

// ---------------------------------------------------------------------------
// The floor: Bullet alone, in metres.

using VuskBench::Metres;
using VuskBench::SolidGroup;

class FPlainRoom : public VuskBench::FPlainBulletScene
{
public:
    FPlainRoom() : FPlainBulletScene(-980.f, CubeHalfSize)
    {
        for (const FWall& Wall : RoomBlocks())
        {
            AddStaticBox(Wall.Centre, Wall.HalfExtent);
        }
        for (int Index = 0; Index < NumCubes; ++Index)
        {
            AddCube(CubeCentre(Index));
        }
        for (int Index = 0; Index < SettleSteps; ++Index)
        {
            World.stepSimulation(StepSeconds, 0);
        }
        AddCapsule();
    }

    ~FPlainRoom() { RemoveAllObjects(); }

    void Step()
    {
        const btVector3 Start = Capsule->getWorldTransform().getOrigin();
        const btVector3 End = Start + Metres(Heading(Steps++) * (WalkSpeed * StepSeconds));
        const btVector3 Moved = Sweep(Start, End);
        Sweep(Moved, Moved - btVector3(0.f, 0.f, FloorReach * 0.01f));
        Capsule->setWorldTransform(btTransform(btQuaternion::getIdentity(), Moved));
        World.updateSingleAabb(Capsule.get());
        World.stepSimulation(StepSeconds, 0);
        Distance += (Moved - Start).length() * 100.f;
    }

    double Travelled() const { return Distance; }

private:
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

    // Where the capsule stops, a millimetre short of what it meets.
    btVector3 Sweep(const btVector3& From, const btVector3& To)
    {
        FSweep Callback(Capsule.get(), From, To);
        World.convexSweepTest(&CapsuleShape, btTransform(btQuaternion::getIdentity(), From),
                              btTransform(btQuaternion::getIdentity(), To), Callback);
        if (!Callback.hasHit())
        {
            return To;
        }
        const btScalar Length = (To - From).length();
        const btScalar Time = std::fmax(0.f, Callback.m_closestHitFraction - 0.001f / Length);
        return From + (To - From) * Time;
    }

    void AddCapsule()
    {
        btRigidBody::btRigidBodyConstructionInfo Info(0.f, nullptr, &CapsuleShape);
        Info.m_startWorldTransform.setOrigin(Metres(FVector(0.f, -300.f, StandingZ)));
        Capsule = std::make_unique<btRigidBody>(Info);
        Capsule->setCollisionFlags(Capsule->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        World.addRigidBody(Capsule.get(), SolidGroup, SolidGroup);
        Capsule->forceActivationState(DISABLE_DEACTIVATION);
    }

    btCapsuleShapeZ CapsuleShape{CapsuleRadius * 0.01f, 2.f * (CapsuleHalfHeight - CapsuleRadius) * 0.01f};
    std::unique_ptr<btRigidBody> Capsule;
    int Steps = 0;
    double Distance = 0.0;
};

void BM_PlainCapsuleSweeps(benchmark::State& State)
{
    RunSteps<FPlainRoom>(State);
}

// ---------------------------------------------------------------------------
// The same room through the engine layer: a character given input each
// step, as the input phase would, and the world's step.

constexpr const char* RoomProfiles = R"([/Script/Engine.CollisionProfile]
+DefaultChannelResponses=(Channel=ECC_GameTraceChannel1,Name="Projectile",DefaultResponse=ECR_Block)
+Profiles=(Name="BlockAll",CollisionEnabled=QueryAndPhysics,ObjectTypeName="WorldStatic",CustomResponses=())
+Profiles=(Name="PhysicsActor",CollisionEnabled=QueryAndPhysics,ObjectTypeName="PhysicsBody",CustomResponses=())
+Profiles=(Name="Pawn",CollisionEnabled=QueryAndPhysics,ObjectTypeName="Pawn",CustomResponses=((Channel="Visibility",Response=ECR_Ignore)))
+Profiles=(Name="Projectile",CollisionEnabled=QueryOnly,ObjectTypeName="Projectile",CustomResponses=())
)";

void StartEngineOnce()
{
    static const bool bStarted = [] {
        FConfigFile File;
        File.LoadFromString(FString(TEXT("bench_character")), RoomProfiles);
        FCollisionProfiles::Get().Load(File);
        VuskBench::LoadProjectInputSettings();
        ProcessNewlyLoadedUObjects();
        return true;
    }();
    (void)bStarted;
}

class FEngineRoom
{
public:
    FEngineRoom()
    {
        StartEngineOnce();
        World = NewObject<UWorld>();
        World->AddToRoot();
        World->SetStepSeconds(StepSeconds);
        for (const FWall& Wall : RoomBlocks())
        {
            AddBox(Wall.Centre, Wall.HalfExtent, false);
        }
        for (int Index = 0; Index < NumCubes; ++Index)
        {
            AddBox(CubeCentre(Index), {CubeHalfSize, CubeHalfSize, CubeHalfSize}, true);
        }
        for (int Index = 0; Index < SettleSteps; ++Index)
        {
            World->StepWorld();
        }
        Character = World->SpawnActor<ACharacter>(ACharacter::GetOrRegisterClass(), FVector(0.f, -300.f, StandingZ),
                                                  FRotator::ZeroRotator);
    }

    ~FEngineRoom()
    {
        World->DestroyWorld();
        World->RemoveFromRoot();
        CollectGarbage();
    }

    void Step()
    {
        const FVector Before = Character->GetActorLocation();
        Character->AddMovementInput(Heading(Steps++));
        World->StepWorld();
        Distance += FVector::Dist(Character->GetActorLocation(), Before);
    }

    double Travelled() const { return Distance; }

private:
    void AddBox(const FVector& Centre, const FVector& HalfExtent, bool bSimulate)
    {
        VuskTest::SpawnBoxActor(*World, Centre, HalfExtent, FRotator::ZeroRotator, bSimulate);
    }

    UWorld* World = nullptr;
    ACharacter* Character = nullptr;
    int Steps = 0;
    double Distance = 0.0;
};

void BM_CharacterWalkStep(benchmark::State& State)
{
    RunSteps<FEngineRoom>(State);
}

// ---------------------------------------------------------------------------
// The player's input for the first-person character, through the input
// system and straight.

// Values of the held and moving inputs; the project maps each with scale 1.
constexpr float MouseXSwing = 1.5f;
constexpr float MouseYSwing = 0.5f;
constexpr float StickRate = 0.5f;

// The game's character as its content class makes it: arms with the socket
// the gun is snapped to.
UClass* CharacterContentClass()
{
    static UClass* const Class = [] {
        USkeletalMesh* const Arms = NewObject<USkeletalMesh>();
        Arms->Sockets.push_back({FName(TEXT("GripPoint")), FTransform()});
        FGeneratedClassDescription Description;
        Description.Name = FName(TEXT("BenchCharacter_C"));
        Description.SuperClass = AvuskCharacter::GetOrRegisterClass();
        Description.Defaults = {{FName(TEXT("CharacterMesh1P")), FName(TEXT("SkeletalMesh")), Arms}};
        FString Fault;
        UBlueprintGeneratedClass* const Made = UBlueprintGeneratedClass::Create(Description, Fault);
        if (!Made)
        {
            std::fprintf(stderr, "bench_character: %s\n", Fault.ToUtf8().c_str());
            std::exit(1);
        }
        Made->AddToRoot();
        return Made;
    }();
    return Class;
}

class FInputPlayer
{
public:
    FInputPlayer()
    {
        StartEngineOnce();
        World = NewObject<UWorld>();
        World->AddToRoot();
        World->SetStepSeconds(StepSeconds);
        Character =
            World->SpawnActor<AvuskCharacter>(CharacterContentClass(), FVector::ZeroVector, FRotator::ZeroRotator);
        Controller = World->SpawnActor<APlayerController>(APlayerController::GetOrRegisterClass(), FVector::ZeroVector,
                                                          FRotator::ZeroRotator);
        Controller->SetLocalPlayerController(true);
        UInputSettings::GetInputSettings()->bUseMouseForTouch = true;
        Controller->Possess(Character);
        Device = std::make_unique<FInputDevice>(Controller);
        Device->KeyDown(EKeys::W);
        Device->KeyDown(EKeys::D);
        Device->SetAxis(EKeys::Gamepad_RightX, StickRate);
        Device->SetAxis(EKeys::Gamepad_RightY, StickRate);
    }

    ~FInputPlayer()
    {
        UInputSettings::GetInputSettings()->bUseMouseForTouch = false;
        World->DestroyWorld();
        World->RemoveFromRoot();
        CollectGarbage();
    }

    size_t NumBindings() const
    {
        const UInputComponent& Bindings = *Character->InputComponent;
        return Bindings.ActionBindings.size() + Bindings.TouchBindings.size() + Bindings.AxisBindings.size();
    }

    void InputStep()
    {
        const bool bDown = (Steps++ % 2) == 0;
        Device->SetAxis(EKeys::MouseX, bDown ? MouseXSwing : -MouseXSwing);
        Device->SetAxis(EKeys::MouseY, bDown ? MouseYSwing : -MouseYSwing);
        if (bDown)
        {
            Device->KeyDown(EKeys::SpaceBar);
            Device->KeyDown(EKeys::LeftMouseButton);
        }
        else
        {
            Device->KeyUp(EKeys::SpaceBar);
            Device->KeyUp(EKeys::LeftMouseButton);
        }
        Controller->ProcessPlayerInput(StepSeconds);
    }

    // What InputStep's dispatch calls, in its order: the key event, the
    // touch event, then the axes in binding order.
    void DirectCalls()
    {
        using FAccess = FvuskCharacterTestAccess;
        const bool bDown = (Steps++ % 2) == 0;
        if (bDown)
        {
            Character->Jump();
            FAccess::TouchPressed(*Character, ETouchIndex::Touch1, FVector::ZeroVector);
        }
        else
        {
            Character->StopJumping();
            FAccess::TouchReleased(*Character, ETouchIndex::Touch1, FVector::ZeroVector);
        }
        FAccess::MoveForward(*Character, 1.f);
        FAccess::MoveRight(*Character, 1.f);
        Character->AddControllerYawInput(bDown ? MouseXSwing : -MouseXSwing);
        FAccess::TurnRate(*Character, StickRate);
        Character->AddControllerPitchInput(bDown ? MouseYSwing : -MouseYSwing);
        FAccess::LookUpRate(*Character, StickRate);
    }

    // What the calls have left on the character and its controller so far.
    std::string Outcome() const
    {
        const FRotator Rotation = Controller->GetRotationInput();
        const FVector Movement = Character->GetPendingMovementInputVector();
        char Text[200];
        std::snprintf(Text, sizeof(Text), "rotation %g %g, movement %g %g %g, jump %d, touch %d", Rotation.Pitch,
                      Rotation.Yaw, Movement.X, Movement.Y, Movement.Z, Character->bPressedJump,
                      FvuskCharacterTestAccess::IsTouchPressed(*Character));
        return Text;
    }

private:
    UWorld* World = nullptr;
    AvuskCharacter* Character = nullptr;
    APlayerController* Controller = nullptr;
    std::unique_ptr<FInputDevice> Device;
    uint64_t Steps = 0;
};

// Both ways of calling leave the same on the character, step for step.
bool CallTheSame(benchmark::State& State)
{
    FInputPlayer Dispatched;
    FInputPlayer Direct;
    for (int Step = 0; Step < 3; ++Step)
    {
        Dispatched.InputStep();
        Direct.DirectCalls();
        if (Dispatched.Outcome() != Direct.Outcome())
        {
            const std::string Error =
                "the calls differ: " + Dispatched.Outcome() + " through input, " + Direct.Outcome() + " direct";
            State.SkipWithError(Error.c_str());
            return false;
        }
    }
    return true;
}

void BM_InputStep(benchmark::State& State)
{
    if (!CallTheSame(State))
    {
        return;
    }
    FInputPlayer Player;
    if (Player.NumBindings() != 12)
    {
        State.SkipWithError("the character does not have its twelve bindings");
        return;
    }
    for (auto _ : State)
    {
        Player.InputStep();
    }
}

void BM_DirectHandlerCalls(benchmark::State& State)
{
    if (!CallTheSame(State))
    {
        return;
    }
    FInputPlayer Player;
    for (auto _ : State)
    {
        Player.DirectCalls();
        benchmark::ClobberMemory();
    }
}
} // namespace

BENCHMARK(BM_CharacterWalkStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainCapsuleSweeps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InputStep)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_DirectHandlerCalls)->Unit(benchmark::kNanosecond);

int main(int ArgumentCount, char** Arguments)
{
    // Pairs interleave, so that both see the same machine, and each reports
    // its median over the repetitions.
    return BenchMain::Run(ArgumentCount, Arguments,
                          {"--benchmark_repetitions=9", "--benchmark_enable_random_interleaving=true",
                           "--benchmark_report_aggregates_only=true"});
}
