#pragma once

// The input events a content class declares: each binds an action's key
// event to a reflected function of the class, by name, with the two flags
// of an input binding.
#include "gameplay/InputCoreTypes.h"

#include <span>
#include <vector>

class UClass;
class UInputComponent;
class UObject;

struct FDeclaredInputAction
{
    FName ActionName;
    EInputEvent KeyEvent = IE_Pressed;
    bool bConsumeInput = true;
    bool bExecuteWhenPaused = false;
    FName FunctionName;
};

// What the class and its bases declare, the bases' first; a native class
// declares none.
std::vector<FDeclaredInputAction> GetDeclaredInputActions(const UClass* Class);

// Appends one action binding per declared event to the component, each
// calling its function on Target, held weakly.
void BindDeclaredInputActions(UInputComponent& Component, UObject& Target,
                              std::span<const FDeclaredInputAction> Actions);
