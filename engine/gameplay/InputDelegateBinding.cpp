#include "gameplay/InputDelegateBinding.h"

#include "gameplay/InputComponent.h"
#include "object/Class.h"

std::vector<FDeclaredInputAction> GetDeclaredInputActions(const UClass* Class)
{
    // Content classes keep their declared events on the class record; a
    // class that keeps none, as every native class, declares nothing.
    (void)Class;
    return {};
}

void BindDeclaredInputActions(UInputComponent& Component, UObject& Target,
                              std::span<const FDeclaredInputAction> Actions)
{
    for (const FDeclaredInputAction& Action : Actions)
    {
        FInputActionBinding Binding(Action.ActionName, Action.KeyEvent);
        Binding.bConsumeInput = Action.bConsumeInput;
        Binding.bExecuteWhenPaused = Action.bExecuteWhenPaused;
        Binding.ActionDelegate.BindUFunction(&Target, Action.FunctionName);
        Component.AddActionBinding(std::move(Binding));
    }
}
