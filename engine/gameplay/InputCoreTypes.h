#pragma once

#include "core/Name.h"

#include <vector>

// What happened to a key or a touch. The values are the engine's.
enum EInputEvent : uint8
{
    IE_Pressed = 0,
    IE_Released = 1,
    IE_Repeat = 2,
    IE_DoubleClick = 3,
    IE_Axis = 4,
    IE_MAX = 5,
};

// The fingers of a touch screen, held in 32 bits.
namespace ETouchIndex
{
enum Type : int32
{
    Touch1,
    Touch2,
    Touch3,
    Touch4,
    Touch5,
    Touch6,
    Touch7,
    Touch8,
    Touch9,
    Touch10,
    MAX_TOUCHES,
};
} // namespace ETouchIndex

// What one finger did: it went down, moved, stayed, or lifted.
namespace ETouchType
{
enum Type : uint8
{
    Began,
    Moved,
    Stationary,
    Ended,
    NumTypes,
};
} // namespace ETouchType

// A key, button or device axis, by the engine's name for it ("SpaceBar",
// "LeftMouseButton", "Gamepad_RightY"). Names compare ignoring letter case.
// A key the engine does not know is not valid.
struct FKey
{
    FKey() = default;
    explicit FKey(FName InName) : KeyName(InName) {}

    FName GetFName() const { return KeyName; }
    FString ToString() const { return KeyName.ToString(); }
    bool IsValid() const;
    // A device axis with a value of its own; every other key is a button,
    // whose value is 1 while it is held and 0 otherwise.
    bool IsAxis() const;
    bool IsMouseButton() const;
    bool IsGamepadKey() const;

    bool operator==(const FKey& Other) const { return KeyName == Other.KeyName; }
    bool operator!=(const FKey& Other) const { return KeyName != Other.KeyName; }

private:
    FName KeyName;
};

template <>
struct std::hash<FKey>
{
    size_t operator()(const FKey& Key) const noexcept { return std::hash<FName>()(Key.GetFName()); }
};

// The keys the engine knows. The signs of the axes: MouseX and the sticks'
// X axes are positive to the right; MouseY and the sticks' Y axes are
// positive upwards (the mouse pushed away from the player, the stick pushed
// forward); MouseWheelAxis is positive when the wheel turns away from the
// player. Trigger axes run from 0 (released) to 1 (pulled all the way).
struct EKeys
{
    static const FKey A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z;
    static const FKey Zero, One, Two, Three, Four, Five, Six, Seven, Eight, Nine;
    static const FKey SpaceBar, Enter, Escape;
    static const FKey LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt;
    static const FKey Left, Up, Right, Down;

    static const FKey LeftMouseButton, RightMouseButton, MiddleMouseButton;
    static const FKey MouseX, MouseY, MouseWheelAxis;

    static const FKey Gamepad_FaceButton_Bottom, Gamepad_FaceButton_Right, Gamepad_FaceButton_Left,
        Gamepad_FaceButton_Top;
    static const FKey Gamepad_LeftShoulder, Gamepad_RightShoulder;
    static const FKey Gamepad_LeftTrigger, Gamepad_RightTrigger, Gamepad_LeftTriggerAxis, Gamepad_RightTriggerAxis;
    static const FKey Gamepad_LeftX, Gamepad_LeftY, Gamepad_RightX, Gamepad_RightY;

    static const FKey MotionController_Left_Trigger, MotionController_Right_Trigger;
    static const FKey MotionController_Left_TriggerAxis, MotionController_Right_TriggerAxis;
    static const FKey MotionController_Left_FaceButton1, MotionController_Right_FaceButton1;
    static const FKey MotionController_Left_Thumbstick_X, MotionController_Left_Thumbstick_Y;
    static const FKey MotionController_Right_Thumbstick_X, MotionController_Right_Thumbstick_Y;

    // The known key of that name, or an invalid key.
    static FKey FromName(FName Name);
    // How many keys there are, and each one's place among them: the input
    // system keeps the state of every key in one array.
    static int32 GetNumKeys();
    // -1 for a key the engine does not know.
    static int32 GetKeyIndex(const FKey& Key);
    // Each key's index by the index of its name's entry in the name table,
    // -1 where no key has that name: for callers that look a key up for
    // every event and keep the table at hand.
    static const std::vector<int16>& GetKeyIndicesByName();
    // The key whose index that is, from 0 to GetNumKeys() - 1.
    static const FKey& GetKeyAt(int32 KeyIndex);
};
