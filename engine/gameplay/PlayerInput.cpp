/*
 * Collects device input between steps and hands it to a stack of input components. Key and touch
 * changes queue as events, while an axis key just keeps its latest value. ProcessInputStack
 * dispatches the queued events from the top component down, then gives the axis bindings their
 * values from the current key states. Both rely on tables by key index that ForceRebuildingKeyMaps
 * builds, and each axis keeps its sum until one of its keys changes. A consuming binding hides an
 * event, or an axis's keys, from the components below.
 */
#include "gameplay/PlayerInput.h"

#include "gameplay/InputComponent.h"
#include "gameplay/InputConfig.h"
#include "world/EnginePackage.h"

#include <algorithm>
#include <cmath>

namespace
{
// Enough for a step's events from every device at once.
constexpr size_t ReservedEventsPerStep = 64;

// Turns a touch phase into the key event that touch bindings are matched by. IE_MAX stands for no
// event, and InputTouch then queues nothing.
EInputEvent TouchKeyEvent(ETouchType::Type Type)
{
    switch (Type)
    {
    case ETouchType::Began: return IE_Pressed;
    case ETouchType::Moved: return IE_Repeat;
    case ETouchType::Ended: return IE_Released;
    case ETouchType::Stationary:
    case ETouchType::NumTypes: break;
    }
    return IE_MAX;
}

// Tested for each component again at each event, because a handler may destroy a component while
// the step is still being dispatched.
bool IsLive(const UInputComponent* Component)
{
    return Component && !Component->IsPendingKill();
}
} // namespace

UPlayerInput::UPlayerInput()
    : KeyIndicesByName(EKeys::GetKeyIndicesByName()), KeyStates(static_cast<size_t>(EKeys::GetNumKeys())),
      ConsumedKeys(static_cast<size_t>(EKeys::GetNumKeys()))
{
    for (int32 KeyIndex = 0; KeyIndex < EKeys::GetNumKeys(); ++KeyIndex)
    {
        // Kept beside the key's state so that InputKey and InputAxis can refuse the wrong sort of
        // key without asking EKeys.
        KeyStates[static_cast<size_t>(KeyIndex)].bAxis = EKeys::GetKeyAt(KeyIndex).IsAxis();
    }
    PendingEvents.reserve(ReservedEventsPerStep);
    StepEvents.reserve(ReservedEventsPerStep);
    ForceRebuildingKeyMaps(true);
}

// With false, the lookup tables are rebuilt from the mapping lists as they stand, which is the
// call to make after editing them. With true, both lists are first replaced by those of the input
// settings.
void UPlayerInput::ForceRebuildingKeyMaps(bool bRestoreDefaults)
{
    if (bRestoreDefaults)
    {
        const UInputSettings* const Settings = UInputSettings::GetInputSettings();
        ActionMappings = Settings->ActionMappings;
        AxisMappings = Settings->AxisMappings;
    }
    ActionNamesByKey.assign(static_cast<size_t>(EKeys::GetNumKeys()), {});
    for (const FInputActionKeyMapping& Mapping : ActionMappings)
    {
        const int32 KeyIndex = EKeys::GetKeyIndex(Mapping.Key);
        // Unknown keys are left out, and so are axis keys: InputKey refuses those, so they could
        // never raise an action event.
        if (KeyIndex >= 0 && !Mapping.Key.IsAxis())
        {
            ActionNamesByKey[static_cast<size_t>(KeyIndex)].push_back(Mapping.ActionName);
        }
    }
    // The resolved slots point into AxisKeys, so they have to go before its entries do.
    ResolvedAxes.clear();
    AxisKeys.clear();
    AxesByKey.assign(static_cast<size_t>(EKeys::GetNumKeys()), {});
    for (const FInputAxisKeyMapping& Mapping : AxisMappings)
    {
        const int32 KeyIndex = EKeys::GetKeyIndex(Mapping.Key);
        if (KeyIndex < 0)
        {
            continue;
        }
        // Mappings that share an axis name gather in one entry. W at scale 1 and S at scale -1
        // under one name make one axis with two keys.
        auto Found = std::find_if(AxisKeys.begin(), AxisKeys.end(),
                                  [&Mapping](const FAxisKeys& Axis) { return Axis.AxisName == Mapping.AxisName; });
        if (Found == AxisKeys.end())
        {
            Found = AxisKeys.insert(AxisKeys.end(), FAxisKeys{Mapping.AxisName, {}});
        }
        Found->Keys.push_back({KeyIndex, Mapping.Scale});
        // Keeps the position and not a pointer, since a later insert may move the entries.
        AxesByKey[static_cast<size_t>(KeyIndex)].push_back(static_cast<uint32>(Found - AxisKeys.begin()));
    }
}

// Has to follow each write of a key's value, or ReadAxisValue would go on returning the old sum.
void UPlayerInput::MarkAxesStale(int32 KeyIndex)
{
    for (const uint32 Axis : AxesByKey[static_cast<size_t>(KeyIndex)])
    {
        AxisKeys[Axis].bSumStale = true;
    }
}

inline int32 UPlayerInput::FindKeyIndex(const FKey& Key) const
{
    const uint32 NameIndex = Key.GetFName().GetIndex();
    // The name's own index selects the entry, so nothing is searched. An index past the end of the
    // table means an unknown key.
    return NameIndex < KeyIndicesByName.size() ? KeyIndicesByName[NameIndex] : -1;
}

bool UPlayerInput::InputKey(const FKey& Key, EInputEvent Event)
{
    const int32 KeyIndex = FindKeyIndex(Key);
    if (KeyIndex < 0 || (Event != IE_Pressed && Event != IE_Released))
    {
        return false;
    }
    FKeyState& State = KeyStates[static_cast<size_t>(KeyIndex)];
    if (State.bAxis)
    {
        return false;
    }
    const bool bDown = Event == IE_Pressed;
    // Only a change queues an event, so a second press of a held key is accepted but does nothing.
    // A press and a release between two steps queue both events, yet the axes then read 0 for that
    // key.
    if (State.bDown != bDown)
    {
        State.bDown = bDown;
        State.Value = bDown ? 1.f : 0.f;
        MarkAxesStale(KeyIndex);
        PendingEvents.push_back({false, Event, Key, KeyIndex, ETouchIndex::Touch1, FVector::ZeroVector});
    }
    return true;
}

bool UPlayerInput::InputAxis(const FKey& Key, float Value)
{
    const int32 KeyIndex = FindKeyIndex(Key);
    if (KeyIndex < 0 || !KeyStates[static_cast<size_t>(KeyIndex)].bAxis)
    {
        return false;
    }
    // Replaces the value and does not add to it: 2 and then 3 in one step leave 3. Nothing resets
    // it at the end of the step, so it holds until the next call.
    KeyStates[static_cast<size_t>(KeyIndex)].Value = Value;
    MarkAxesStale(KeyIndex);
    return true;
}

void UPlayerInput::InputTouch(ETouchIndex::Type FingerIndex, ETouchType::Type Type, const FVector2D& Location)
{
    const EInputEvent Event = TouchKeyEvent(Type);
    if (Event != IE_MAX)
    {
        // The key index of -1 is never used to look anything up, because bTouch sends the event to
        // DispatchTouchEvent.
        PendingEvents.push_back({true, Event, FKey(), -1, FingerIndex, FVector(Location.X, Location.Y, 0.f)});
    }
}

bool UPlayerInput::IsPressed(const FKey& Key) const
{
    const int32 KeyIndex = FindKeyIndex(Key);
    return KeyIndex >= 0 && KeyStates[static_cast<size_t>(KeyIndex)].bDown;
}

float UPlayerInput::GetKeyValue(const FKey& Key) const
{
    const int32 KeyIndex = FindKeyIndex(Key);
    return KeyIndex >= 0 ? KeyStates[static_cast<size_t>(KeyIndex)].Value : 0.f;
}

// Inside the step's loop over the events: as a call of its own, each event
// paid for a frame of six saved registers.
[[gnu::always_inline]] inline void UPlayerInput::DispatchEvent(const FQueuedEvent& Event,
                                                               std::span<UInputComponent* const> InputStack)
{
    // The first component with a matching, consuming binding ends the walk, and those below it
    // never see the event.
    for (UInputComponent* const Component : InputStack)
    {
        if (!IsLive(Component))
        {
            continue;
        }
        const bool bConsumed =
            Event.bTouch ? DispatchTouchEvent(*Component, Event) : DispatchKeyEvent(*Component, Event);
        if (bConsumed)
        {
            return;
        }
    }
}

void UPlayerInput::ProcessInputStack(std::span<UInputComponent* const> InputStack)
{
    // Events that the handlers cause land in PendingEvents for the next step.
    std::swap(PendingEvents, StepEvents);
    for (const FQueuedEvent& Event : StepEvents)
    {
        DispatchEvent(Event, InputStack);
    }
    // Clearing keeps the capacity, so the two buffers can trade places at each step without
    // allocating afresh.
    StepEvents.clear();
    // Axes come last, so their handlers already see what this step's key and touch handlers have
    // changed.
    DispatchAxes(InputStack);
}

// Read afresh for each binding: a handler may rebuild the key maps.
inline bool UPlayerInput::IsActionMappedToKey(FName ActionName, int32 KeyIndex) const
{
    for (const FName Mapped : ActionNamesByKey[static_cast<size_t>(KeyIndex)])
    {
        if (Mapped == ActionName)
        {
            return true;
        }
    }
    return false;
}

inline bool UPlayerInput::DispatchKeyEvent(UInputComponent& Component, const FQueuedEvent& Event) const
{
    // Consuming matters only to the components below: the other matching bindings of this
    // component still run.
    bool bConsumed = false;
    // Goes by index and reads the size each round, because a handler may add or remove bindings,
    // which would break an iterator.
    for (size_t Index = 0; Index < Component.ActionBindings.size(); ++Index)
    {
        const FInputActionBinding& Binding = Component.ActionBindings[Index];
        if (Binding.KeyEvent != Event.KeyEvent || !IsActionMappedToKey(Binding.ActionName, Event.KeyIndex))
        {
            continue;
        }
        // Noted before the call, since a handler that changes the list may leave the Binding
        // reference dangling.
        bConsumed = bConsumed || Binding.bConsumeInput;
        Binding.ActionDelegate.Dispatch(Event.Key);
    }
    return bConsumed;
}

inline bool UPlayerInput::DispatchTouchEvent(UInputComponent& Component, const FQueuedEvent& Event) const
{
    bool bConsumed = false;
    for (size_t Index = 0; Index < Component.TouchBindings.size(); ++Index)
    {
        const FInputTouchBinding& Binding = Component.TouchBindings[Index];
        // The phase is all that is matched, so a binding hears every finger and has to tell them
        // apart by the index it is passed.
        if (Binding.KeyEvent != Event.KeyEvent)
        {
            continue;
        }
        bConsumed = bConsumed || Binding.bConsumeInput;
        Binding.TouchDelegate.Dispatch(Event.FingerIndex, Event.Location);
    }
    return bConsumed;
}

UPlayerInput::FResolvedAxis UPlayerInput::FindAxisKeys(FName AxisName)
{
    for (FAxisKeys& Axis : AxisKeys)
    {
        if (Axis.AxisName == AxisName)
        {
            return {AxisName, &Axis};
        }
    }
    // No entry is an answer too. It is kept in the slot with the name, so an axis without keys is
    // not searched for at each step.
    return {AxisName, nullptr};
}

// Slots number the axis bindings of the whole stack in dispatch order, so a binding normally meets
// its own answer again at the next step. When bindings have been added or removed, the names
// differ and the slot is looked up again.
inline const UPlayerInput::FResolvedAxis& UPlayerInput::ResolveAxis(size_t Slot, FName AxisName)
{
    if (Slot < ResolvedAxes.size() && ResolvedAxes[Slot].AxisName == AxisName)
    {
        return ResolvedAxes[Slot];
    }
    return ResolveAxisAgain(Slot, AxisName);
}

const UPlayerInput::FResolvedAxis& UPlayerInput::ResolveAxisAgain(size_t Slot, FName AxisName)
{
    if (Slot >= ResolvedAxes.size())
    {
        // Every slot holds a true answer for the name it holds.
        ResolvedAxes.resize(Slot + 1, FindAxisKeys(NAME_None));
    }
    return ResolvedAxes[Slot] = FindAxisKeys(AxisName);
}

// A sum that went past the finite numbers never comes back, so a finite
// total is one from which no part had to be dropped.
inline float UPlayerInput::SumAllParts(const FAxisKeys& Axis)
{
    float Total = 0.f;
    for (const FAxisKey& Mapped : Axis.Keys)
    {
        Total += KeyStates[static_cast<size_t>(Mapped.KeyIndex)].Value * Mapped.Scale;
    }
    // The quick sum tests nothing on the way. When one part is infinite or the total overflows,
    // the parts are added again with the offending ones left out.
    return std::isfinite(Total) ? Total : SumFiniteParts(Axis);
}

inline float UPlayerInput::ReadAxisValue(const FResolvedAxis& Resolved)
{
    FAxisKeys* const Axis = Resolved.Axis;
    if (!Axis)
    {
        return 0.f;
    }
    // The stored sum counts every key of the axis, so it is no use once a key is consumed. The
    // reduced sum is not stored, as it holds only for the rest of this dispatch.
    if (bAnyKeyConsumed)
    {
        return SumFiniteParts(*Axis);
    }
    if (Axis->bSumStale)
    {
        Axis->Sum = SumAllParts(*Axis);
        Axis->bSumStale = false;
    }
    return Axis->Sum;
}

float UPlayerInput::SumFiniteParts(const FAxisKeys& Axis)
{
    float Value = 0.f;
    bool bDropped = false;
    for (const FAxisKey& Mapped : Axis.Keys)
    {
        if (ConsumedKeys[static_cast<size_t>(Mapped.KeyIndex)])
        {
            continue;
        }
        const float Part = KeyStates[static_cast<size_t>(Mapped.KeyIndex)].Value * Mapped.Scale;
        const float Sum = Value + Part;
        // Tests the running sum and not just the part, so a finite part that would overflow it is
        // dropped as well. Parts of 2, infinity and 3 give 5.
        if (std::isfinite(Sum))
        {
            Value = Sum;
        }
        else
        {
            bDropped = true;
        }
    }
    if (bDropped)
    {
        WarnNonFiniteAxis(Axis.AxisName);
    }
    return Value;
}

void UPlayerInput::DispatchAxes(std::span<UInputComponent* const> InputStack)
{
    // The flag is set whenever an entry is, so the table needs clearing only when the flag is
    // true.
    if (bAnyKeyConsumed)
    {
        std::fill(ConsumedKeys.begin(), ConsumedKeys.end(), uint8{0});
        bAnyKeyConsumed = false;
    }
    size_t Slot = 0;
    for (size_t Depth = 0; Depth < InputStack.size(); ++Depth)
    {
        UInputComponent* const Component = InputStack[Depth];
        if (!IsLive(Component))
        {
            continue;
        }
        // Remembers where this component's slots begin, for ConsumeAxisKeys. If the top component
        // has two axis bindings, they take slots 0 and 1 and the next component starts at 2.
        const size_t FirstSlot = Slot;
        for (size_t Index = 0; Index < Component->AxisBindings.size(); ++Index)
        {
            FInputAxisBinding& Binding = Component->AxisBindings[Index];
            const float Value = ReadAxisValue(ResolveAxis(Slot++, Binding.AxisName));
            // Stored before the handler runs, so that the handler can read the new value from the
            // binding too.
            Binding.AxisValue = Value;
            Binding.AxisDelegate.Dispatch(Value);
        }
        // Keys are consumed only after all of the component's bindings have run, so two of them
        // can share a key. The bottom component has nobody below it to keep keys from.
        if (Depth + 1 < InputStack.size())
        {
            ConsumeAxisKeys(*Component, FirstSlot);
        }
    }
}

// Keys that the component's consuming bindings read are kept from the
// components below it, not from its other bindings.
void UPlayerInput::ConsumeAxisKeys(const UInputComponent& Component, size_t FirstSlot)
{
    for (size_t Index = 0; Index < Component.AxisBindings.size(); ++Index)
    {
        const FInputAxisBinding& Binding = Component.AxisBindings[Index];
        if (!Binding.bConsumeInput)
        {
            continue;
        }
        // Repeats the slot numbers of the dispatch loop. If a handler has changed the bindings
        // since, ResolveAxis sees another name and searches again.
        const FAxisKeys* const Axis = ResolveAxis(FirstSlot + Index, Binding.AxisName).Axis;
        for (size_t Key = 0; Axis && Key < Axis->Keys.size(); ++Key)
        {
            // If a consuming binding reads W and S, an axis further down that is mapped to S and
            // MouseX gets only the MouseX part.
            ConsumedKeys[static_cast<size_t>(Axis->Keys[Key].KeyIndex)] = 1;
            bAnyKeyConsumed = true;
        }
    }
}

void UPlayerInput::WarnNonFiniteAxis(FName AxisName)
{
    // One warning per axis name for the life of this object, or a bad value could fill the log
    // step after step.
    if (std::find(WarnedAxisNames.begin(), WarnedAxisNames.end(), AxisName) != WarnedAxisNames.end())
    {
        return;
    }
    WarnedAxisNames.push_back(AxisName);
    UE_LOG(LogInput, Warning, TEXT("Axis %s: a key's value is not a finite number; it is dropped from the axis"),
           *AxisName.ToString());
}

IMPLEMENT_REFLECTED_CLASS(UPlayerInput, EngineClassPackage, {.DescriptorFlags = EngineClassDescriptorFlags})
