#pragma once

// An input script: what the local player's devices do, step by step, for
// tests and headless play. A script is a text file (UTF-8) such as
//
//     # step  event
//     0     key W down
//     10    axis MouseX 2.5
//     30    touch 1 press 640 360
//     31    touch 1 release 640 360
//     90    key W up
//     600   end
//
// One event per line: the step number (digits only; the first step is 0),
// then the event's words, separated by spaces or tabs. '#' starts a comment
// that runs to the end of the line; blank lines and comment lines are
// skipped. Step numbers never decrease from one line to the next. The
// events, their words in lower case:
//
//     key <Key> down|up
//         a button goes down or up; <Key> is a key name of EKeys ("W",
//         "SpaceBar", "LeftMouseButton", "Gamepad_FaceButton_Bottom") that is
//         not an axis
//     axis <Key> <value>
//         the axis key (MouseX, Gamepad_RightY, ...) takes the value, a
//         finite decimal number, and holds it until the key's next axis line
//     touch <finger> press|move|release <x> <y>
//         finger 1 to 10 touches, moves or lifts at x, y (finite numbers)
//     screenshot
//         a picture of the canvas once this step has run (the player says
//         so; the device is not told)
//     end
//         the script's last step: a run plays every step up to and
//         including this one, then the script is over. Every script ends
//         with exactly one end line; nothing but comments may follow it.
//
// The events of one step reach the device in file order before that step
// runs. The whole file is read and checked before anything is played: a
// file that cannot be read, a line longer than MaxLineLength bytes, binary
// content (a control character other than a tab), an unknown event or key,
// a step number out of order, a value that is not a finite number, or a
// missing end make Load fail, with each fault as "file:line: fault".
//
// A new kind of event is one more EKind, one more row in the reader's table
// of event words, and its handling where the script is played.
#include "core/Math.h"
#include "core/String.h"
#include "gameplay/InputCoreTypes.h"

#include <string_view>
#include <vector>

class FInputDevice;

struct FInputScriptEvent
{
    enum class EKind : uint8
    {
        Key,
        Axis,
        Touch,
        Screenshot,
    };

    uint64 Step = 0;
    // The line of the file the event was read from.
    int32 Line = 0;
    EKind Kind = EKind::Key;
    FKey Key;
    bool bDown = false;
    float Value = 0.f;
    ETouchIndex::Type FingerIndex = ETouchIndex::Touch1;
    ETouchType::Type TouchType = ETouchType::Began;
    FVector2D Location;
};

class FInputScript
{
public:
    static constexpr int32 MaxLineLength = 256;
    static constexpr SIZE_T MaxFileSize = 16 * 1024 * 1024;
    // The faults named one by one; the rest are counted.
    static constexpr int32 MaxReportedFaults = 20;

    // True when the whole file read and checked; otherwise GetErrors says why
    // and the script holds no events.
    bool Load(const FString& Path);
    // The same over text in memory; DisplayName names it in the faults.
    bool LoadFromString(const FString& DisplayName, std::string_view Text);

    const std::vector<FString>& GetErrors() const { return Errors; }
    const std::vector<FInputScriptEvent>& GetEvents() const { return Events; }
    // The step of the end line.
    uint64 GetLastStep() const { return LastStep; }
    const FString& GetDisplayName() const { return DisplayName; }

private:
    FString DisplayName;
    std::vector<FInputScriptEvent> Events;
    std::vector<FString> Errors;
    uint64 LastStep = 0;
};

// Plays a loaded script into a device, one step after another:
//
//     FInputScriptPlayer Player(Script);
//     while (!Player.IsFinished())
//     {
//         Player.PlayNextStep(Device);
//         World->StepWorld();
//     }
class FInputScriptPlayer
{
public:
    explicit FInputScriptPlayer(const FInputScript& InScript) : Script(InScript) {}

    // Hands the device the events of the next step, in file order; true
    // when the step asks for a screenshot of itself.
    bool PlayNextStep(FInputDevice& Device);
    // The step PlayNextStep plays, counted from 0.
    uint64 GetNextStep() const { return NextStep; }
    // Every step up to the end line's has been played.
    bool IsFinished() const { return NextStep > Script.GetLastStep(); }

private:
    static void Play(const FInputScriptEvent& Event, FInputDevice& Device);

    const FInputScript& Script;
    size_t NextEvent = 0;
    uint64 NextStep = 0;
};
