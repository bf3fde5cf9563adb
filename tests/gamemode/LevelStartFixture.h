#pragma once

// Levels made in code for the level start, the session that starts them,
// and what a started level with the module's character and HUD must show.
#include "GameModeTestContent.h"
#include "gameplay/Canvas.h"
#include "gameplay/GameMapsSettings.h"
#include "gameplay/GameModeBase.h"
#include "gameplay/InputComponent.h"
#include "gameplay/Pawn.h"
#include "gameplay/PlayerStart.h"
#include "gameplay/SkeletalMeshComponent.h"
#include "hud/CanvasTestSupport.h"
#include "launch/GameSession.h"
#include "object/UObjectGlobals.h"
#include "world/BoxComponent.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace VuskTest
{
// Where the room's player start stands: the character's capsule just clear
// of the floor, whose top is at Z = 0.
inline const FVector RoomPlayerStart(0.f, 0.f, 100.f);

inline void SpawnPlayerStart(UWorld& World, const FVector& Location, const FRotator& Rotation)
{
    World.SpawnActor<AActor>(APlayerStart::GetOrRegisterClass(), Location, Rotation);
}

inline void SpawnRoomWithPlayerStart(UWorld& World)
{
    AActor* const Floor =
        World.SpawnActor<AActor>(AActor::GetOrRegisterClass(), FVector(0.f, 0.f, -50.f), FRotator::ZeroRotator);
    UBoxComponent* const Box = NewObject<UBoxComponent>(Floor);
    Box->BoxExtent = FVector(1000.f, 1000.f, 50.f);
    Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
    Floor->SetRootComponent(Box);
    Box->SetWorldLocation(FVector(0.f, 0.f, -50.f));
    Box->RegisterComponent();
    SpawnPlayerStart(World, RoomPlayerStart, FRotator::ZeroRotator);
}

// A level that Build makes and that names LevelGameMode as its own.
inline FGameSession::FLevelSource LevelOf(std::function<void(UWorld&)> Build, UClass* LevelGameMode = nullptr)
{
    return [Build = std::move(Build), LevelGameMode](UWorld& World, UClass*& OutGameMode, FString&) {
        Build(World);
        OutGameMode = LevelGameMode;
        return true;
    };
}

inline FGameMapsSettings ProjectSettings(UClass* GlobalDefaultGameMode)
{
    FGameMapsSettings Settings;
    Settings.GlobalDefaultGameMode = GlobalDefaultGameMode;
    return Settings;
}

class LevelStartTest : public ::testing::Test
{
protected:
    // Starts a level in the session, in place of the one before.
    bool Start(std::function<void(UWorld&)> Build, UClass* LevelGameMode = nullptr,
               const FGameMapsSettings& Settings = FGameMapsSettings())
    {
        FString Error;
        const bool bStarted = Session.LoadLevel(FString(TEXT("/Game/Maps/Test")),
                                                LevelOf(std::move(Build), LevelGameMode), Settings, Error);
        EXPECT_TRUE(bStarted) << Error.ToUtf8();
        return bStarted;
    }

    FGameSession Session;
};

template <class T>
T* FindComponent(const AActor& Actor, const TCHAR* Name)
{
    return Cast<T>(StaticFindObject(T::GetOrRegisterClass(), &Actor, FName(Name)));
}

inline std::vector<std::string> ActionNames(const UInputComponent& Component)
{
    std::vector<std::string> Names;
    for (const FInputActionBinding& Binding : Component.ActionBindings)
    {
        Names.push_back(Binding.ActionName.ToString().ToUtf8());
    }
    return Names;
}

inline std::vector<std::string> AxisNames(const UInputComponent& Component)
{
    std::vector<std::string> Names;
    for (const FInputAxisBinding& Binding : Component.AxisBindings)
    {
        Names.push_back(Binding.AxisName.ToString().ToUtf8());
    }
    return Names;
}

// The character's bindings on the input component the pawn-restart step
// made, with the mouse not acting as touch.
inline void ExpectTheCharactersBindings(const APawn& Character)
{
    ASSERT_NE(Character.InputComponent, nullptr);
    EXPECT_EQ(Character.InputComponent->GetName().ToUtf8(), "PawnInputComponent0");
    EXPECT_EQ(ActionNames(*Character.InputComponent), (std::vector<std::string>{"Jump", "Jump", "Fire", "ResetVR"}));
    EXPECT_EQ(AxisNames(*Character.InputComponent),
              (std::vector<std::string>{"MoveForward", "MoveRight", "Turn", "TurnRate", "LookUp", "LookUpRate"}));
    EXPECT_TRUE(Character.InputComponent->TouchBindings.empty());
}

// The character's begin play ran: the gun sits in the arms' "GripPoint".
inline void ExpectTheGunInTheGripPoint(const AActor& Character)
{
    const FName GripPoint(TEXT("GripPoint"));
    const auto* const Arms = FindComponent<USkeletalMeshComponent>(Character, TEXT("CharacterMesh1P"));
    const auto* const Gun = FindComponent<USkeletalMeshComponent>(Character, TEXT("FP_Gun"));
    ASSERT_NE(Arms, nullptr);
    ASSERT_NE(Gun, nullptr);
    EXPECT_EQ(Gun->AttachParent, Arms);
    EXPECT_EQ(Gun->AttachSocketName, GripPoint);
    EXPECT_TRUE(Gun->GetComponentTransform().Equals(Arms->GetSocketTransform(GripPoint), 0.01f));
}

// The first pixel that is not the colour a frame starts with, or empty.
inline std::string FirstPixelNotClear(const UCanvas& Canvas)
{
    return FirstPixelMismatch(Canvas.GetImage(), [](int32, int32) { return UCanvas::ClearColor; });
}

// This program's crosshair, white at half alpha over the cleared canvas,
// with its top-left corner at (X, Y), and nothing else.
inline void ExpectCrosshairAt(const UCanvas& Canvas, int32 X, int32 Y)
{
    const FColor HalfWhite{CrosshairAlpha, CrosshairAlpha, CrosshairAlpha, 255};
    EXPECT_EQ(FirstPixelMismatch(Canvas.GetImage(),
                                 [&](int32 PixelX, int32 PixelY) {
                                     const bool bInside = PixelX >= X && PixelX < X + CrosshairSize && PixelY >= Y &&
                                                          PixelY < Y + CrosshairSize;
                                     return bInside ? HalfWhite : UCanvas::ClearColor;
                                 }),
              "");
}
} // namespace VuskTest
