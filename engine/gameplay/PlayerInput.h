#pragma once

#include "core/Math.h"
#include "gameplay/InputSettings.h"
#include "object/Object.h"

#include <span>
#include <vector>

class UInputComponent;

// One player's keys, and the dispatch of their input to the bindings of the
// player's input stack once a step.
//
// The device layer reports input through InputKey, InputAxis and InputTouch
// at any time; key and touch events wait for the next step, and every key
// keeps its state (a button down or up, an axis its last value) until the
// device changes it. ProcessInputStack then dispatches, in this order:
//
//  1. Each key and touch event, in the order the events arrived. A button
//     that went down is IE_Pressed, one that went up IE_Released: each goes
//     to the action bindings of that key event whose action a mapping ties
//     to the key. A touch goes to the touch bindings of its event (Began is
//     IE_Pressed, Moved IE_Repeat, Ended IE_Released; Stationary goes
//     nowhere) with its finger and location. The components are taken top
//     of the stack first, and within one component the matching bindings
//     in list order.
//  2. Every axis binding, component by component from the top, in list
//     order, with the axis value of this step, zero included: the sum, over
//     the axis mappings of the binding's axis name, of the key's value times
//     the mapping's scale (a button held counts as 1). A part of the sum that
//     is not a finite number is dropped, with one warning per axis name, so
//     a binding only ever receives a finite value.
//
// A component one of whose bindings took an event, or read a key for an
// axis, with bConsumeInput set keeps that event or key from the components
// below it. A binding is called only while its handler is safe to execute
// (its object lives); one whose object is gone is passed over. The world
// has no pause, so bExecuteWhenPaused changes nothing here. Events that
// a handler causes wait for the next step. Nothing here allocates in a step
// unless the events of one step, or the axis bindings of the stack,
// outnumber every step's before.
class UPlayerInput : public UObject
{
    DECLARE_REFLECTED_CLASS(UPlayerInput, UObject)
public:
    // Starts with the input settings' mappings.
    UPlayerInput();

    // A button going down (IE_Pressed) or up (IE_Released). False, and
    // nothing noted, for a key the engine does not know, an axis or another
    // event. A button that is already in that state gives no event.
    bool InputKey(const FKey& Key, EInputEvent Event);
    // The axis key's value from now until the next call for it. False, and
    // nothing noted, for a key that is not an axis.
    bool InputAxis(const FKey& Key, float Value);
    void InputTouch(ETouchIndex::Type FingerIndex, ETouchType::Type Type, const FVector2D& Location);

    // The step's dispatch; the stack runs from the top down.
    void ProcessInputStack(std::span<UInputComponent* const> InputStack);

    bool IsPressed(const FKey& Key) const;
    // 1 or 0 for a button, the last value for an axis.
    float GetKeyValue(const FKey& Key) const;

    // Takes a change of the mappings below; with bRestoreDefaults, the
    // input settings' mappings again first.
    void ForceRebuildingKeyMaps(bool bRestoreDefaults = false);

    std::vector<FInputActionKeyMapping> ActionMappings;
    std::vector<FInputAxisKeyMapping> AxisMappings;

private:
    struct FKeyState
    {
        float Value = 0.f;
        bool bDown = false;
        bool bAxis = false;
    };
    struct FQueuedEvent
    {
        bool bTouch;
        EInputEvent KeyEvent;
        FKey Key;
        int32 KeyIndex;
        ETouchIndex::Type FingerIndex;
        FVector Location;
    };
    struct FAxisKey
    {
        int32 KeyIndex;
        float Scale;
    };
    // An axis's keys, and the sum of their parts as last worked out while no
    // key was consumed: a key's change marks the sums of its axes stale.
    struct FAxisKeys
    {
        FName AxisName;
        std::vector<FAxisKey> Keys;
        float Sum = 0.f;
        bool bSumStale = true;
    };
    // An axis name and its keys (none when no mapping names it), as one axis
    // binding of the input stack found them.
    struct FResolvedAxis
    {
        FName AxisName;
        FAxisKeys* Axis = nullptr;
    };

    // EKeys::GetKeyIndex through the table kept at hand.
    int32 FindKeyIndex(const FKey& Key) const;
    bool IsActionMappedToKey(FName ActionName, int32 KeyIndex) const;
    FResolvedAxis FindAxisKeys(FName AxisName);
    void MarkAxesStale(int32 KeyIndex);
    const FResolvedAxis& ResolveAxis(size_t Slot, FName AxisName);
    const FResolvedAxis& ResolveAxisAgain(size_t Slot, FName AxisName);
    void DispatchEvent(const FQueuedEvent& Event, std::span<UInputComponent* const> InputStack);
    bool DispatchKeyEvent(UInputComponent& Component, const FQueuedEvent& Event) const;
    bool DispatchTouchEvent(UInputComponent& Component, const FQueuedEvent& Event) const;
    void DispatchAxes(std::span<UInputComponent* const> InputStack);
    void ConsumeAxisKeys(const UInputComponent& Component, size_t FirstSlot);
    float ReadAxisValue(const FResolvedAxis& Resolved);
    // The keys' values times their scales, while no key is consumed.
    float SumAllParts(const FAxisKeys& Axis);
    // The keys' values times their scales, less the consumed keys and any
    // part that would take the sum past the finite numbers.
    float SumFiniteParts(const FAxisKeys& Axis);
    void WarnNonFiniteAxis(FName AxisName);

    // The engine's table, made once and never changed.
    std::span<const int16> KeyIndicesByName;
    std::vector<FKeyState> KeyStates;
    std::vector<FQueuedEvent> PendingEvents;
    // The events of the step under way; kept to reuse its storage.
    std::vector<FQueuedEvent> StepEvents;
    // By key index, the actions that the mappings tie to the key.
    std::vector<std::vector<FName>> ActionNamesByKey;
    std::vector<FAxisKeys> AxisKeys;
    // By key index, the places in AxisKeys of the axes that the key drives.
    std::vector<std::vector<uint32>> AxesByKey;
    // The axis bindings of the input stack in the order of the last dispatch,
    // each with its axis's keys: a binding's axis is looked up by name only
    // when its slot last held another name, or the key maps were rebuilt
    // (which empties this, as it points into AxisKeys).
    std::vector<FResolvedAxis> ResolvedAxes;
    // Keys read for a consuming axis binding above the component at hand.
    std::vector<uint8> ConsumedKeys;
    bool bAnyKeyConsumed = false;
    std::vector<FName> WarnedAxisNames;
};
