/*
 * Static forwarders that let a test call a character's input handlers directly, with no key or
 * touch event behind them, and then read back what the touch handlers recorded. Each call passes
 * its arguments through unchanged to the character it is given, and the struct keeps no state of
 * its own. It names non-public members, so it compiles only while AvuskCharacter declares it a
 * friend.
 */
#pragma once

// The tests' access to the character's protected handlers and input-setup
// hook, and to its private, unreflected touch record.
#include "vuskCharacter.h"

struct FvuskCharacterTestAccess
{
    static void SetupInput(AvuskCharacter& Character, UInputComponent* Component)
    {
        Character.SetupPlayerInputComponent(Component);
    }

    static void Fire(AvuskCharacter& Character) { Character.HandleFire(); }
    static void ResetVR(AvuskCharacter& Character) { Character.HandleResetVR(); }
    static void MoveForward(AvuskCharacter& Character, float Value) { Character.HandleMoveForward(Value); }
    static void MoveRight(AvuskCharacter& Character, float Value) { Character.HandleMoveRight(Value); }
    static void TurnRate(AvuskCharacter& Character, float Rate) { Character.HandleTurnRate(Rate); }
    static void LookUpRate(AvuskCharacter& Character, float Rate) { Character.HandleLookUpRate(Rate); }
    // Location defaults to a value-initialised vector, for tests in which only the finger matters.
    static void TouchPressed(AvuskCharacter& Character, ETouchIndex::Type Finger, FVector Location = {})
    {
        Character.HandleTouchPressed(Finger, Location);
    }
    static void TouchReleased(AvuskCharacter& Character, ETouchIndex::Type Finger, FVector Location = {})
    {
        Character.HandleTouchReleased(Finger, Location);
    }

    static bool IsTouchPressed(const AvuskCharacter& Character) { return Character.TouchState.bTouchPressed; }
    static ETouchIndex::Type GetTouchFinger(const AvuskCharacter& Character)
    {
        return Character.TouchState.FingerIndex;
    }
};
