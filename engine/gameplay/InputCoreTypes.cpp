/*
 * Defines the engine's keys and answers questions about them by table lookup. KeyTable lists each
 * key with its flags, and a key's row there is its index. A second table, built once on first use,
 * maps the index of a name's entry in the name table to that row, so GetKeyIndex needs no search
 * or string comparison. Validity, the flag tests and FromName all go through GetKeyIndex, so a key
 * counts as known only if it has a row in KeyTable.
 */
#include "gameplay/InputCoreTypes.h"

#include <vector>

// clang-format off
const FKey EKeys::A{FName("A")}, EKeys::B{FName("B")}, EKeys::C{FName("C")}, EKeys::D{FName("D")},
    EKeys::E{FName("E")}, EKeys::F{FName("F")}, EKeys::G{FName("G")}, EKeys::H{FName("H")}, EKeys::I{FName("I")},
    EKeys::J{FName("J")}, EKeys::K{FName("K")}, EKeys::L{FName("L")}, EKeys::M{FName("M")}, EKeys::N{FName("N")},
    EKeys::O{FName("O")}, EKeys::P{FName("P")}, EKeys::Q{FName("Q")}, EKeys::R{FName("R")}, EKeys::S{FName("S")},
    EKeys::T{FName("T")}, EKeys::U{FName("U")}, EKeys::V{FName("V")}, EKeys::W{FName("W")}, EKeys::X{FName("X")},
    EKeys::Y{FName("Y")}, EKeys::Z{FName("Z")};
const FKey EKeys::Zero{FName("Zero")}, EKeys::One{FName("One")}, EKeys::Two{FName("Two")},
    EKeys::Three{FName("Three")}, EKeys::Four{FName("Four")}, EKeys::Five{FName("Five")}, EKeys::Six{FName("Six")},
    EKeys::Seven{FName("Seven")}, EKeys::Eight{FName("Eight")}, EKeys::Nine{FName("Nine")};
const FKey EKeys::SpaceBar{FName("SpaceBar")}, EKeys::Enter{FName("Enter")}, EKeys::Escape{FName("Escape")};
const FKey EKeys::LeftShift{FName("LeftShift")}, EKeys::RightShift{FName("RightShift")},
    EKeys::LeftControl{FName("LeftControl")}, EKeys::RightControl{FName("RightControl")},
    EKeys::LeftAlt{FName("LeftAlt")}, EKeys::RightAlt{FName("RightAlt")};
const FKey EKeys::Left{FName("Left")}, EKeys::Up{FName("Up")}, EKeys::Right{FName("Right")},
    EKeys::Down{FName("Down")};

const FKey EKeys::LeftMouseButton{FName("LeftMouseButton")}, EKeys::RightMouseButton{FName("RightMouseButton")},
    EKeys::MiddleMouseButton{FName("MiddleMouseButton")};
const FKey EKeys::MouseX{FName("MouseX")}, EKeys::MouseY{FName("MouseY")},
    EKeys::MouseWheelAxis{FName("MouseWheelAxis")};

const FKey EKeys::Gamepad_FaceButton_Bottom{FName("Gamepad_FaceButton_Bottom")},
    EKeys::Gamepad_FaceButton_Right{FName("Gamepad_FaceButton_Right")},
    EKeys::Gamepad_FaceButton_Left{FName("Gamepad_FaceButton_Left")},
    EKeys::Gamepad_FaceButton_Top{FName("Gamepad_FaceButton_Top")};
const FKey EKeys::Gamepad_LeftShoulder{FName("Gamepad_LeftShoulder")},
    EKeys::Gamepad_RightShoulder{FName("Gamepad_RightShoulder")};
// Each trigger has two keys, one that acts as a button and one that carries the pull as an axis
// value; KeyTable flags them differently.
const FKey EKeys::Gamepad_LeftTrigger{FName("Gamepad_LeftTrigger")},
    EKeys::Gamepad_RightTrigger{FName("Gamepad_RightTrigger")},
    EKeys::Gamepad_LeftTriggerAxis{FName("Gamepad_LeftTriggerAxis")},
    EKeys::Gamepad_RightTriggerAxis{FName("Gamepad_RightTriggerAxis")};
const FKey EKeys::Gamepad_LeftX{FName("Gamepad_LeftX")}, EKeys::Gamepad_LeftY{FName("Gamepad_LeftY")},
    EKeys::Gamepad_RightX{FName("Gamepad_RightX")}, EKeys::Gamepad_RightY{FName("Gamepad_RightY")};

const FKey EKeys::MotionController_Left_Trigger{FName("MotionController_Left_Trigger")},
    EKeys::MotionController_Right_Trigger{FName("MotionController_Right_Trigger")};
const FKey EKeys::MotionController_Left_TriggerAxis{FName("MotionController_Left_TriggerAxis")},
    EKeys::MotionController_Right_TriggerAxis{FName("MotionController_Right_TriggerAxis")};
const FKey EKeys::MotionController_Left_FaceButton1{FName("MotionController_Left_FaceButton1")},
    EKeys::MotionController_Right_FaceButton1{FName("MotionController_Right_FaceButton1")};
const FKey EKeys::MotionController_Left_Thumbstick_X{FName("MotionController_Left_Thumbstick_X")},
    EKeys::MotionController_Left_Thumbstick_Y{FName("MotionController_Left_Thumbstick_Y")};
const FKey EKeys::MotionController_Right_Thumbstick_X{FName("MotionController_Right_Thumbstick_X")},
    EKeys::MotionController_Right_Thumbstick_Y{FName("MotionController_Right_Thumbstick_Y")};
// clang-format on

namespace
{
// Bits that combine: a stick axis is Gamepad | Axis, 4 + 1 = 5. Button is 0, the absence of bits,
// so it cannot be tested with &; a known key is a button when its Axis bit is clear.
enum EKeyFlags : uint8
{
    Button = 0,
    Axis = 1 << 0,
    MouseButton = 1 << 1,
    Gamepad = 1 << 2,
};

struct FKeyEntry
{
    // A pointer, not a copy: addresses of statics are constants, so the table does not depend on
    // the keys having been constructed first.
    const FKey* Key;
    uint8 Flags;
};

// Row order sets the key indices: A is 0, Z 25, Zero 26, SpaceBar 36. Inserting a row shifts every
// index after it, and a new key needs both a definition above and a row here. The mouse axes carry
// Axis without MouseButton, and the motion controller keys lack Gamepad, so IsMouseButton and
// IsGamepadKey are false for them.
const FKeyEntry KeyTable[] = {
    {&EKeys::A, Button},
    {&EKeys::B, Button},
    {&EKeys::C, Button},
    {&EKeys::D, Button},
    {&EKeys::E, Button},
    {&EKeys::F, Button},
    {&EKeys::G, Button},
    {&EKeys::H, Button},
    {&EKeys::I, Button},
    {&EKeys::J, Button},
    {&EKeys::K, Button},
    {&EKeys::L, Button},
    {&EKeys::M, Button},
    {&EKeys::N, Button},
    {&EKeys::O, Button},
    {&EKeys::P, Button},
    {&EKeys::Q, Button},
    {&EKeys::R, Button},
    {&EKeys::S, Button},
    {&EKeys::T, Button},
    {&EKeys::U, Button},
    {&EKeys::V, Button},
    {&EKeys::W, Button},
    {&EKeys::X, Button},
    {&EKeys::Y, Button},
    {&EKeys::Z, Button},
    {&EKeys::Zero, Button},
    {&EKeys::One, Button},
    {&EKeys::Two, Button},
    {&EKeys::Three, Button},
    {&EKeys::Four, Button},
    {&EKeys::Five, Button},
    {&EKeys::Six, Button},
    {&EKeys::Seven, Button},
    {&EKeys::Eight, Button},
    {&EKeys::Nine, Button},
    {&EKeys::SpaceBar, Button},
    {&EKeys::Enter, Button},
    {&EKeys::Escape, Button},
    {&EKeys::LeftShift, Button},
    {&EKeys::RightShift, Button},
    {&EKeys::LeftControl, Button},
    {&EKeys::RightControl, Button},
    {&EKeys::LeftAlt, Button},
    {&EKeys::RightAlt, Button},
    {&EKeys::Left, Button},
    {&EKeys::Up, Button},
    {&EKeys::Right, Button},
    {&EKeys::Down, Button},

    {&EKeys::LeftMouseButton, MouseButton},
    {&EKeys::RightMouseButton, MouseButton},
    {&EKeys::MiddleMouseButton, MouseButton},
    {&EKeys::MouseX, Axis},
    {&EKeys::MouseY, Axis},
    {&EKeys::MouseWheelAxis, Axis},

    {&EKeys::Gamepad_FaceButton_Bottom, Gamepad},
    {&EKeys::Gamepad_FaceButton_Right, Gamepad},
    {&EKeys::Gamepad_FaceButton_Left, Gamepad},
    {&EKeys::Gamepad_FaceButton_Top, Gamepad},
    {&EKeys::Gamepad_LeftShoulder, Gamepad},
    {&EKeys::Gamepad_RightShoulder, Gamepad},
    {&EKeys::Gamepad_LeftTrigger, Gamepad},
    {&EKeys::Gamepad_RightTrigger, Gamepad},
    {&EKeys::Gamepad_LeftTriggerAxis, Gamepad | Axis},
    {&EKeys::Gamepad_RightTriggerAxis, Gamepad | Axis},
    {&EKeys::Gamepad_LeftX, Gamepad | Axis},
    {&EKeys::Gamepad_LeftY, Gamepad | Axis},
    {&EKeys::Gamepad_RightX, Gamepad | Axis},
    {&EKeys::Gamepad_RightY, Gamepad | Axis},

    {&EKeys::MotionController_Left_Trigger, Button},
    {&EKeys::MotionController_Right_Trigger, Button},
    {&EKeys::MotionController_Left_TriggerAxis, Axis},
    {&EKeys::MotionController_Right_TriggerAxis, Axis},
    {&EKeys::MotionController_Left_FaceButton1, Button},
    {&EKeys::MotionController_Right_FaceButton1, Button},
    {&EKeys::MotionController_Left_Thumbstick_X, Axis},
    {&EKeys::MotionController_Left_Thumbstick_Y, Axis},
    {&EKeys::MotionController_Right_Thumbstick_X, Axis},
    {&EKeys::MotionController_Right_Thumbstick_Y, Axis},
};

// Gives a vector indexed by name-table index, holding the key's row or -1.
[[gnu::noinline]] std::vector<int16> MakeIndexByNameIndex()
{
    std::vector<int16> Result;
    // Rows are kept as int16, so KeyTable must stay within 32767 rows.
    for (int16 Index = 0; Index < static_cast<int16>(std::size(KeyTable)); ++Index)
    {
        const uint32 NameIndex = KeyTable[Index].Key->GetFName().GetIndex();
        if (NameIndex >= Result.size())
        {
            // Grows just far enough and fills only the new slots with -1, so rows already stored
            // remain. If the first key's name index were 300, the size would become 301, with
            // slots 0 to 299 at -1.
            Result.resize(NameIndex + 1, -1);
        }
        Result[NameIndex] = Index;
    }
    return Result;
}

uint8 GetFlags(const FKey& Key)
{
    const int32 Index = EKeys::GetKeyIndex(Key);
    // An unknown key gets 0, the same as a plain button, so all three flag tests are false for it;
    // only IsValid tells the two apart.
    return Index < 0 ? 0 : KeyTable[Index].Flags;
}
} // namespace

bool FKey::IsValid() const
{
    return EKeys::GetKeyIndex(*this) >= 0;
}

bool FKey::IsAxis() const
{
    return (GetFlags(*this) & Axis) != 0;
}

bool FKey::IsMouseButton() const
{
    return (GetFlags(*this) & MouseButton) != 0;
}

bool FKey::IsGamepadKey() const
{
    return (GetFlags(*this) & Gamepad) != 0;
}

FKey EKeys::FromName(FName Name)
{
    const int32 Index = GetKeyIndex(FKey(Name));
    // The key returned is the table's own, so the result of a successful lookup is always valid.
    return Index < 0 ? FKey() : *KeyTable[Index].Key;
}

int32 EKeys::GetNumKeys()
{
    return static_cast<int32>(std::size(KeyTable));
}

const FKey& EKeys::GetKeyAt(int32 KeyIndex)
{
    // No range check is made: a -1 from GetKeyIndex must be filtered out first, as GetFlags and
    // FromName do.
    return *KeyTable[KeyIndex].Key;
}

// Made on first use: the keys themselves are made by static initialisers.
const std::vector<int16>& EKeys::GetKeyIndicesByName()
{
    // Built once and never refreshed, so the reference handed out stays good for the rest of the
    // run. A call before the keys' initialisers had run would fix wrong entries for good.
    static const std::vector<int16> IndexByNameIndex = MakeIndexByNameIndex();
    return IndexByNameIndex;
}

int32 EKeys::GetKeyIndex(const FKey& Key)
{
    const std::vector<int16>& IndexByNameIndex = GetKeyIndicesByName();
    const uint32 NameIndex = Key.GetFName().GetIndex();
    // A name added to the name table after the vector was built can have an index past its end, so
    // the size is tested first; a name inside the range without a key reads -1.
    return NameIndex < IndexByNameIndex.size() ? IndexByNameIndex[NameIndex] : -1;
}
