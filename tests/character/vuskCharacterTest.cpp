/*
 * Provides a character that writes down engine operations as they are called, and the fixture that
 * drives it. Each override notes its arguments and then calls its Super, so a test can compare the
 * recorded calls while the character still acts as usual. The fixture keeps its sound, montage and
 * run-time classes rooted until its destructor. A test can pass ArmedDefaults to MakeContentClass,
 * spawn that class, possess it through PossessAsLocalPlayer and feed it with PlayScript.
 */
#include "vuskCharacterTest.h"

#include "gameplay/AnimInstance.h"
#include "gameplay/InputScript.h"
#include "vuskProjectile.h"

#include <gtest/gtest.h>

AvuskCharacterProbe::AvuskCharacterProbe() = default;

void AvuskCharacterProbe::Jump()
{
    // Noted before Super runs, so that any overridden operation the base calls in turn is listed
    // after this one.
    Note("Jump");
    Super::Jump();
}

void AvuskCharacterProbe::StopJumping()
{
    Note("StopJumping");
    Super::StopJumping();
}

void AvuskCharacterProbe::AddControllerYawInput(float Val)
{
    Note("AddControllerYawInput", Val);
    Super::AddControllerYawInput(Val);
}

void AvuskCharacterProbe::AddControllerPitchInput(float Val)
{
    Note("AddControllerPitchInput", Val);
    Super::AddControllerPitchInput(Val);
}

void AvuskCharacterProbe::AddMovementInput(FVector WorldDirection, float ScaleValue, bool bForce)
{
    // The scale goes in as Value, ahead of the direction, because Note takes the number first.
    Note("AddMovementInput", ScaleValue, WorldDirection, bForce);
    Super::AddMovementInput(WorldDirection, ScaleValue, bForce);
}

void AvuskCharacterProbe::Note(const char* Operation, float Value, const FVector& Direction, bool bForce)
{
    // The braces fill FCall in its declaration order, so reordering its fields means reordering
    // these too.
    Calls.push_back({Operation, Value, Direction, bForce});
}

std::vector<std::string> AvuskCharacterProbe::Operations() const
{
    std::vector<std::string> Names;
    for (const FCall& Call : Calls)
    {
        Names.push_back(Call.Operation);
    }
    return Names;
}

IMPLEMENT_REFLECTED_CLASS(AvuskCharacterProbe, CharacterTestClassPackage, {})

vuskCharacterTest::vuskCharacterTest() : FireSound(NewObject<USoundBase>()), FireAnimation(NewObject<UAnimMontage>())
{
    FireSound->AddToRoot();
    FireAnimation->SequenceLength = 1.5f;
    FireAnimation->AddToRoot();
}

vuskCharacterTest::~vuskCharacterTest()
{
    // The world goes after this, and the collection after it takes what the
    // test made.
    for (UBlueprintGeneratedClass* const Class : ContentClasses)
    {
        Class->RemoveFromRoot();
    }
    FireSound->RemoveFromRoot();
    FireAnimation->RemoveFromRoot();
}

UBlueprintGeneratedClass* vuskCharacterTest::MakeContentClass(const char* Name, UClass* Base,
                                                              std::vector<FGeneratedClassDefault> Defaults,
                                                              std::vector<FGeneratedFunctionBody> Bodies)
{
    FGeneratedClassDescription Description;
    Description.Name = FName(Name);
    Description.SuperClass = Base;
    Description.Defaults = std::move(Defaults);
    Description.Bodies = std::move(Bodies);
    FString Fault;
    UBlueprintGeneratedClass* const Class = UBlueprintGeneratedClass::Create(Description, Fault);
    // An ASSERT cannot be used in a function that returns a value, so a failed creation is
    // recorded with its reason and null goes back to the caller.
    EXPECT_NE(Class, nullptr) << Fault.ToUtf8();
    if (Class)
    {
        Class->AddToRoot();
        ContentClasses.push_back(Class);
    }
    return Class;
}

USkeletalMesh* vuskCharacterTest::MakeArmsMesh()
{
    USkeletalMesh* const Mesh = NewObject<USkeletalMesh>();
    // The mesh is not rooted, unlike the sound and the montage, so something must refer to it
    // before garbage is next collected.
    Mesh->Sockets.push_back({GripPoint, FTransform(FRotator(0.f, -90.f, 0.f), FVector(20.f, 30.f, 50.f))});
    return Mesh;
}

std::vector<FGeneratedClassDefault> vuskCharacterTest::ArmedDefaults()
{
    const FName Arms(TEXT("CharacterMesh1P"));
    // NAME_None addresses the character itself, while Arms addresses its subobject by the
    // subobject's name, CharacterMesh1P, and not by its property's name, Mesh1P.
    return {
        {NAME_None, FName(TEXT("ProjectileClass")), static_cast<UObject*>(AvuskProjectile::GetOrRegisterClass())},
        {NAME_None, FName(TEXT("FireSound")), static_cast<UObject*>(FireSound)},
        {NAME_None, FName(TEXT("FireAnimation")), static_cast<UObject*>(FireAnimation)},
        {Arms, FName(TEXT("SkeletalMesh")), static_cast<UObject*>(MakeArmsMesh())},
        {Arms, FName(TEXT("AnimClass")), static_cast<UObject*>(UAnimInstance::GetOrRegisterClass())},
    };
}

APlayerController* vuskCharacterTest::PossessAsLocalPlayer(APawn* Pawn)
{
    APlayerController* const Controller = World->SpawnActor<APlayerController>(
        APlayerController::GetOrRegisterClass(), FVector::ZeroVector, FRotator::ZeroRotator);
    // Set before Possess, so that the pawn is taken over by a controller that is already local.
    Controller->SetLocalPlayerController(true);
    Controller->Possess(Pawn);
    return Controller;
}

void vuskCharacterTest::PlayScript(FInputDevice& Device, const char* Text)
{
    FInputScript Script;
    // A failed ASSERT leaves only this function, so the calling test goes on without any input
    // played.
    ASSERT_TRUE(Script.LoadFromString(FString(TEXT("test script")), Text))
        << (Script.GetErrors().empty() ? std::string() : Script.GetErrors().front().ToUtf8());
    FInputScriptPlayer Player(Script);
    while (!Player.IsFinished())
    {
        // One world step follows each script step, so a script of three steps moves the world
        // three times and no two steps share one.
        Player.PlayNextStep(Device);
        World->StepWorld();
    }
}
