/*
 * Turns each declared event, in list order, into an action binding whose handler looks its
 * function up by name when called, so a function that cannot be found makes a binding that calls
 * nothing.
 */
#include "gameplay/InputDelegateBinding.h"

#include "gameplay/InputComponent.h"

void BindDeclaredInputActions(UInputComponent& Component, UObject& Target,
                              std::span<const FInputActionEventDeclaration> Actions)
{
    for (const FInputActionEventDeclaration& Action : Actions)
    {
        FInputActionBinding Binding(Action.ActionName, static_cast<EInputEvent>(Action.KeyEvent));
        Binding.bConsumeInput = Action.bConsumeInput;
        Binding.bExecuteWhenPaused = Action.bExecuteWhenPaused;
        Binding.ActionDelegate.BindUFunction(&Target, Action.FunctionName);
        Component.AddActionBinding(std::move(Binding));
    }
}
