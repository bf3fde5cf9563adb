#pragma once

#include "core/String.h"

class UClass;
class UPackage;

// What the start-up pass and the builds share inside the engine.
namespace Engine::Detail
{
// Names a class still waiting in the queue of pending registrations now.
void CompletePendingRegistration(UClass* Class);
// The package of a registered class: made when missing, marked as compiled
// in and kept in the root set.
UPackage* CreateScriptPackage(const FString& PackageName);
} // namespace Engine::Detail
