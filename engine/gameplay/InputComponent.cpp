/*
 * Appends action bindings to the component's list and pairs each pressed or released one with the
 * earliest unpaired binding of the opposite event under the same name.
 */
#include "gameplay/InputComponent.h"

#include "world/EnginePackage.h"

UInputComponent::UInputComponent() = default;

// The returned reference points into the vector, so a later add may invalidate it.
FInputActionBinding& UInputComponent::AddActionBinding(FInputActionBinding Binding)
{
    ActionBindings.push_back(std::move(Binding));
    FInputActionBinding& Added = ActionBindings.back();
    if (Added.KeyEvent != IE_Pressed && Added.KeyEvent != IE_Released)
    {
        return Added;
    }
    const EInputEvent Partner = Added.KeyEvent == IE_Pressed ? IE_Released : IE_Pressed;
    // Stops short of the last element, the new binding itself.
    for (size_t Index = 0; Index + 1 < ActionBindings.size(); ++Index)
    {
        FInputActionBinding& Earlier = ActionBindings[Index];
        // Pressed, Pressed, Released on Jump pairs the first and third; the second stays unpaired
        // until another Released.
        if (!Earlier.bPaired && Earlier.KeyEvent == Partner && Earlier.ActionName == Added.ActionName)
        {
            Earlier.bPaired = true;
            Added.bPaired = true;
            break;
        }
    }
    return Added;
}

FInputActionBinding& UInputComponent::BindAction(FName ActionName, EInputEvent KeyEvent, UObject* Object,
                                                 FName FunctionName)
{
    FInputActionBinding Binding(ActionName, KeyEvent);
    Binding.ActionDelegate.BindUFunction(Object, FunctionName);
    return AddActionBinding(std::move(Binding));
}

IMPLEMENT_REFLECTED_CLASS(UInputComponent, EngineClassPackage, {.DescriptorFlags = EngineComponentDescriptorFlags})
