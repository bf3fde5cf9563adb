#pragma once

#include "core/EnumAsByte.h"
#include "gameplay/InputDelegates.h"
#include "world/ActorComponent.h"

#include <vector>

// What every binding has: whether the input it takes is kept from the
// components below it in the input stack, and whether it runs while the
// game is paused.
struct FInputBinding
{
    FInputBinding() : bConsumeInput(true), bExecuteWhenPaused(false) {}

    uint8 bConsumeInput : 1;
    uint8 bExecuteWhenPaused : 1;
};

// An action name and a key event, and the target they call.
struct FInputActionBinding : FInputBinding
{
    FInputActionBinding() : bPaired(false) {}
    FInputActionBinding(FName InActionName, EInputEvent InKeyEvent)
        : bPaired(false), KeyEvent(InKeyEvent), ActionName(InActionName)
    {}

    // The component's own mark: the same component binds the action's other
    // event (pressed or released) as well.
    uint8 bPaired : 1;
    TEnumAsByte<EInputEvent> KeyEvent = IE_Pressed;
    FName ActionName;
    FInputActionUnifiedDelegate ActionDelegate;
};

// An axis name and the target that takes its value every step.
struct FInputAxisBinding : FInputBinding
{
    FInputAxisBinding() = default;
    explicit FInputAxisBinding(FName InAxisName) : AxisName(InAxisName) {}

    FName AxisName;
    FInputAxisUnifiedDelegate AxisDelegate;
    // The value the last dispatch handed the target.
    float AxisValue = 0.f;
};

// A touch event and the target that takes the finger and its location.
struct FInputTouchBinding : FInputBinding
{
    FInputTouchBinding() = default;
    explicit FInputTouchBinding(EInputEvent InKeyEvent) : KeyEvent(InKeyEvent) {}

    TEnumAsByte<EInputEvent> KeyEvent = IE_Pressed;
    FInputTouchUnifiedDelegate TouchDelegate;
};

// The bindings of one actor's input, each list in the order the bindings
// were made. The player's input system calls them once a step (see
// UPlayerInput for the order).
class UInputComponent : public UActorComponent
{
    DECLARE_REFLECTED_CLASS(UInputComponent, UActorComponent)
public:
    UInputComponent();

    // Keeps the binding at the end of the action list and returns the kept
    // one. A pressed or released binding is marked paired, together with an
    // unpaired binding of the other event under the same name, if any.
    FInputActionBinding& AddActionBinding(FInputActionBinding Binding);

    // The member function's type takes no part in deduction, so a base
    // class's member (ACharacter::Jump) binds on a subclass object. A member
    // that is virtual is looked up at each call: a subclass's override runs.
    template <class UserClass>
    FInputActionBinding& BindAction(FName ActionName, EInputEvent KeyEvent, UserClass* Object,
                                    std::type_identity_t<void (UserClass::*)()> Func)
    {
        FInputActionBinding Binding(ActionName, KeyEvent);
        Binding.ActionDelegate.BindDelegate(Object, Func);
        return AddActionBinding(std::move(Binding));
    }

    // The same, for a target that takes the key that caused the event.
    template <class UserClass>
    FInputActionBinding& BindAction(FName ActionName, EInputEvent KeyEvent, UserClass* Object,
                                    std::type_identity_t<void (UserClass::*)(FKey)> Func)
    {
        FInputActionBinding Binding(ActionName, KeyEvent);
        Binding.ActionDelegate.BindDelegate(Object, Func);
        return AddActionBinding(std::move(Binding));
    }

    // Content's form: a reflected function of Object without parameters,
    // by name; it runs while Object lives and has such a function.
    FInputActionBinding& BindAction(FName ActionName, EInputEvent KeyEvent, UObject* Object, FName FunctionName);

    template <class UserClass>
    FInputAxisBinding& BindAxis(FName AxisName, UserClass* Object,
                                std::type_identity_t<void (UserClass::*)(float)> Func)
    {
        FInputAxisBinding Binding(AxisName);
        Binding.AxisDelegate.BindDelegate(Object, Func);
        AxisBindings.push_back(std::move(Binding));
        return AxisBindings.back();
    }

    template <class UserClass>
    FInputTouchBinding& BindTouch(EInputEvent KeyEvent, UserClass* Object,
                                  std::type_identity_t<void (UserClass::*)(ETouchIndex::Type, FVector)> Func)
    {
        FInputTouchBinding Binding(KeyEvent);
        Binding.TouchDelegate.BindDelegate(Object, Func);
        TouchBindings.push_back(std::move(Binding));
        return TouchBindings.back();
    }

    std::vector<FInputActionBinding> ActionBindings;
    std::vector<FInputAxisBinding> AxisBindings;
    std::vector<FInputTouchBinding> TouchBindings;
};
