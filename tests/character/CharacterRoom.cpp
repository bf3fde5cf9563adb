/*
 * Builds the room that the character tests share and drives characters through it. The constructor
 * lays the floor before a test's body runs, its top at -50 + 50 = 0. Ramps are blocks too, turned
 * and placed by AddRamp, and Walk steps the same world whose physics scene Overlaps queries.
 */
#include "CharacterRoom.h"

#include "support/BoxActor.h"
#include "world/EnginePackage.h"
#include "world/physics/PhysicsScene.h"

ALandingCounter::ALandingCounter() = default;

void ALandingCounter::Landed(const FHitResult& Hit)
{
    ++Landings;
    LastLanding = Hit;
}

IMPLEMENT_REFLECTED_CLASS(ALandingCounter, EngineClassPackage, {.DescriptorFlags = EngineClassDescriptorFlags})

CharacterRoomTest::CharacterRoomTest()
{
    AddBlock({0.f, 0.f, -50.f}, {5000.f, 5000.f, 50.f});
}

UBoxComponent* CharacterRoomTest::AddBlock(const FVector& Centre, const FVector& Extent, const FRotator& Rotation,
                                           bool bSimulate)
{
    return VuskTest::SpawnBoxActor(*World, Centre, Extent, Rotation, bSimulate);
}

UBoxComponent* CharacterRoomTest::AddRamp(float FootX, float Degrees)
{
    // A slab 20 cm thick and 1000 cm long; its top face, 10 cm above its
    // centre, crosses Z = 0 at FootX, 200 cm up from its lower end.
    constexpr float HalfLength = 500.f;
    constexpr float HalfThickness = 10.f;
    constexpr float FootFromLowEnd = 200.f;
    const float Radians = FMath::DegreesToRadians(Degrees);
    const float Along = -HalfLength + FootFromLowEnd;
    // Solves for the centre that puts the chosen point of the top face at (FootX, 0). With FootX
    // 200 and 30 degrees, Along is -300, so X = 200 + 259.8 + 5 = 464.8 and Z = 150 - 8.7 = 141.3.
    const FVector Centre(FootX - Along * std::cos(Radians) + HalfThickness * std::sin(Radians), 0.f,
                         -Along * std::sin(Radians) - HalfThickness * std::cos(Radians));
    return AddBlock(Centre, {HalfLength, 500.f, HalfThickness}, FRotator(Degrees, 0.f, 0.f));
}

void CharacterRoomTest::Walk(ACharacter* Character, const FVector& Input, int Steps)
{
    for (int Step = 0; Step < Steps; ++Step)
    {
        Character->AddMovementInput(Input);
        World->StepWorld();
    }
}

bool CharacterRoomTest::Overlaps(const ACharacter* Character)
{
    const Engine::Detail::FPhysicsBody* const Body = Character->GetCapsuleComponent()->BodyInstance.GetPhysicsBody();
    // A capsule without a physics body counts as overlapping nothing.
    return Body && World->GetPhysicsScene().OverlapBlocking(Body->GetShape(),
                                                            Character->GetCapsuleComponent()->GetComponentTransform(),
                                                            Engine::Detail::FCollisionQuery::ForBody(*Body));
}
