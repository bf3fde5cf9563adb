#pragma once

#include "core/Name.h"
#include "object/ScriptDelegates.h"

#include <memory>
#include <string_view>
#include <vector>

// Bindings of the events that components declare but seldom use, kept out of
// the components themselves: one table for the process, under its own lock.
class FSparseDelegateStorage
{
public:
    // Accepts the binding when its function name is not None, its object still
    // exists and that object's class or a base has a reflected function of
    // that name; then drops the event's bindings whose objects are gone and
    // appends this one, without looking for a duplicate.
    static bool Add(const UObject* DelegateOwner, FName DelegateName, const FScriptDelegate& Delegate);
    // An event's bindings as they are now; a binding added later does not
    // change them. None when the event has none.
    using FBindings = std::shared_ptr<const std::vector<FScriptDelegate>>;
    static FBindings GetSharedBindings(const UObject* DelegateOwner, FName DelegateName);
    // A copy of the event's bindings.
    static std::vector<FScriptDelegate> GetBindings(const UObject* DelegateOwner, FName DelegateName);
    // Forgets every event of an object that is going away.
    static void Clear(const UObject* DelegateOwner);
};

namespace Engine::Detail
{
// The handler name that a binding macro is given: the text after the last
// "::" of the qualified member, "&AvuskProjectile::OnHit" giving "OnHit".
FName FunctionNameAfterScope(std::u16string_view QualifiedName);
} // namespace Engine::Detail

// Binds a reflected member function to a dynamic event by its name.
#define AddDynamic(UserObject, FuncName) \
    Internal_AddDynamic(UserObject, FuncName, Engine::Detail::FunctionNameAfterScope(TEXT(#FuncName)))
