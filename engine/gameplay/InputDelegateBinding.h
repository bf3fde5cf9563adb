#pragma once

// The input events a content class declares: each binds an action's key
// event to a reflected function of the class, by name, with the two flags
// of an input binding.
#include "object/BlueprintGeneratedClass.h"

#include <span>

class UInputComponent;
class UObject;

// Appends one action binding per declared event to the component, each
// calling its function on Target, held weakly.
void BindDeclaredInputActions(UInputComponent& Component, UObject& Target,
                              std::span<const FInputActionEventDeclaration> Actions);
