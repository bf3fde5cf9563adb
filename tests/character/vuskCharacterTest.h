#pragma once

// What the first-person character's tests share: a character that notes the
// engine operations its handlers and bindings reach, content classes made
// at run time on it (as the game's character Blueprint is), and a room with
// a local player to drive it through the project's input configuration.
#include "CharacterRoom.h"
#include "gameplay/AnimMontage.h"
#include "gameplay/InputDevice.h"
#include "gameplay/PlayRecorder.h"
#include "gameplay/PlayerController.h"
#include "gameplay/SkeletalMesh.h"
#include "gameplay/SoundBase.h"
#include "object/BlueprintGeneratedClass.h"
#include "support/TestClassPackage.h"
#include "support/vuskCharacterTestAccess.h"
#include "vuskCharacter.h"
#include "vuskProjectile.h"
#include "world/CoreStructs.h"

#include <ostream>
#include <string>
#include <vector>

// The reflection package of the classes the character's tests declare.
inline constexpr char CharacterTestsPath[] = "/Script/CharacterTests";
inline constexpr FClassPackage CharacterTestClassPackage = VuskTest::TTestClassPackage<CharacterTestsPath>::Package;

inline void PrintTo(const FVector& Vector, std::ostream* Out)
{
    *Out << "(" << Vector.X << ", " << Vector.Y << ", " << Vector.Z << ")";
}

inline void PrintTo(const FRotator& Rotator, std::ostream* Out)
{
    *Out << "(Pitch " << Rotator.Pitch << ", Yaw " << Rotator.Yaw << ", Roll " << Rotator.Roll << ")";
}

// The character with the four engine operations that its bindings name, and
// its movement input, noted as they are called; each then does what the
// engine's does.
class AvuskCharacterProbe : public AvuskCharacter
{
    DECLARE_REFLECTED_CLASS(AvuskCharacterProbe, AvuskCharacter)
public:
    struct FCall
    {
        std::string Operation;
        float Value = 0.f;
        FVector Direction;
        bool bForce = false;
    };

    AvuskCharacterProbe();

    void Jump() override;
    void StopJumping() override;
    void AddControllerYawInput(float Val) override;
    void AddControllerPitchInput(float Val) override;
    void AddMovementInput(FVector WorldDirection, float ScaleValue, bool bForce) override;

    // The operations' names in call order.
    std::vector<std::string> Operations() const;

    std::vector<FCall> Calls;

private:
    void Note(const char* Operation, float Value = 0.f, const FVector& Direction = {}, bool bForce = false);
};

class vuskCharacterTest : public CharacterRoomTest
{
protected:
    // The character's capsule, as its constructor sets it.
    static constexpr float CharacterRadius = 55.f;
    static constexpr float CharacterHalfHeight = 96.f;
    // The arms' socket that the gun is snapped to at begin play.
    static inline const FName GripPoint{TEXT("GripPoint")};

    vuskCharacterTest();
    ~vuskCharacterTest() override;

    // A class made at run time on Base, rooted until the test ends as a
    // loaded content package keeps it.
    UBlueprintGeneratedClass* MakeContentClass(const char* Name, UClass* Base,
                                               std::vector<FGeneratedClassDefault> Defaults,
                                               std::vector<FGeneratedFunctionBody> Bodies = {});
    // An arms mesh with a "GripPoint" socket low enough that the shots of a
    // character standing on the floor, looking level, leave half a metre above
    // it: they meet a cube of a metre resting on the floor ahead.
    USkeletalMesh* MakeArmsMesh();
    // The defaults of a character that fires AvuskProjectile with a sound and
    // a montage, from arms that have an animation instance and the socket.
    std::vector<FGeneratedClassDefault> ArmedDefaults();

    // A character of the class standing on the floor at (X, Y), facing Yaw.
    template <class T = AvuskCharacter>
    T* SpawnOnFloor(UClass* Class, float X = 0.f, float Y = 0.f, float Yaw = 0.f)
    {
        return World->SpawnActor<T>(Class, FVector(X, Y, CharacterHalfHeight + 1.f), FRotator(0.f, Yaw, 0.f));
    }
    // The local player's controller, possessing Pawn (and so filling its input).
    APlayerController* PossessAsLocalPlayer(APawn* Pawn);
    // Plays an input script (see InputScript.h) into Device, a world step after
    // each of its steps.
    void PlayScript(FInputDevice& Device, const char* Text);

    // A vector as a class default takes it.
    static FStructValue VectorValue(const FVector& Value)
    {
        return FStructValue::Of(TBaseStructure<FVector>::Get(), Value);
    }

    // A private component of the character, read by its property's name.
    template <class T = USceneComponent>
    static T* ComponentOf(const AvuskCharacter* Character, const char* Property)
    {
        return GetObjectPropertyValueByName<T>(Character, FName(Property));
    }

    FPlayRecorder Recorder;
    USoundBase* FireSound;
    UAnimMontage* FireAnimation;

private:
    std::vector<UBlueprintGeneratedClass*> ContentClasses;
};
