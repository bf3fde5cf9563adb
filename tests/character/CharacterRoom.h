#pragma once

// A world with a floor whose top lies at Z = 0, and what the character
// tests put on it: characters, blocks, ramps and physics cubes.
#include "gameplay/Character.h"
#include "gameplay/CharacterMovementComponent.h"
#include "support/WorldTest.h"
#include "world/CapsuleComponent.h"
#include "world/HitResult.h"

#include <cmath>
#include <vector>

// A character that counts its landings.
class ALandingCounter : public ACharacter
{
    DECLARE_REFLECTED_CLASS(ALandingCounter, ACharacter)
public:
    ALandingCounter();
    void Landed(const FHitResult& Hit) override;

    int Landings = 0;
    FHitResult LastLanding;
};

class CharacterRoomTest : public WorldTest
{
protected:
    // The character's capsule.
    static constexpr float Radius = 34.f;
    static constexpr float HalfHeight = 88.f;
    // A capsule resting on the floor hovers a little above it, never more than this.
    static constexpr float MaxHover = 2.5f;

    CharacterRoomTest();

    // A character spawned with its capsule's bottom just above the floor.
    template <class T = ACharacter>
    T* SpawnCharacter(float X = 0.f, float Y = 0.f, float Yaw = 0.f)
    {
        return SpawnCharacterAt<T>({X, Y, HalfHeight + 1.f}, Yaw);
    }
    template <class T = ACharacter>
    T* SpawnCharacterAt(const FVector& Location, float Yaw = 0.f)
    {
        return World->SpawnActor<T>(T::GetOrRegisterClass(), Location, FRotator(0.f, Yaw, 0.f));
    }

    // A static block (or a simulating one), rotated by Rotation about its centre.
    UBoxComponent* AddBlock(const FVector& Centre, const FVector& Extent, const FRotator& Rotation = {},
                            bool bSimulate = false);
    // A ramp rising along +X at Degrees from level, whose top face leaves
    // the floor at X = FootX.
    UBoxComponent* AddRamp(float FootX, float Degrees);

    // Steps the world, giving the character that input before every step.
    void Walk(ACharacter* Character, const FVector& Input, int Steps);
    int StepsFor(float Seconds) const { return static_cast<int>(std::lround(Seconds / World->GetStepSeconds())); }

    static float BottomOf(const ACharacter* Character) { return Character->GetActorLocation().Z - HalfHeight; }
    // Whether the capsule overlaps anything that blocks it.
    bool Overlaps(const ACharacter* Character);
};
