/*
 * Binds an object and a function name, and resolves both afresh at each call, so a delegate whose
 * object has gone does nothing.
 */
#include "object/ScriptDelegates.h"

#include "object/Function.h"

void FScriptDelegate::BindUFunction(UObject* InObject, FName InFunctionName)
{
    Object = InObject;
    FunctionName = InFunctionName;
}

void FScriptDelegate::Unbind()
{
    Object.Reset();
    FunctionName = NAME_None;
}

bool FScriptDelegate::IsBound() const
{
    const UObject* const Target = Object.Get();
    return Target && !FunctionName.IsNone() && Target->FindFunction(FunctionName);
}

// A null argument never matches, even when the bound object is gone and Get returns null too.
bool FScriptDelegate::IsBoundToObject(const UObject* InObject) const
{
    return InObject && Object.Get() == InObject;
}

void FScriptDelegate::ProcessDelegate(void* Parameters) const
{
    UObject* const Target = Object.Get();
    UFunction* const Function = Target ? Target->FindFunction(FunctionName) : nullptr;
    if (Function)
    {
        Target->ProcessEvent(Function, Parameters);
    }
}
