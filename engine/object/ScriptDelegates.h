#pragma once

#include "core/Name.h"
#include "object/WeakObjectPtr.h"

// A reflected function named on an object held weakly: the delegate does
// not keep the object alive, and calls go through ProcessEvent.
class FScriptDelegate
{
public:
    void BindUFunction(UObject* InObject, FName InFunctionName);
    void Unbind();

    // The object still exists and its class or a base has the function.
    bool IsBound() const;
    bool IsBoundToObject(const UObject* InObject) const;
    UObject* GetUObject() const { return Object.Get(); }
    FName GetFunctionName() const { return FunctionName; }

    // Calls the function with the parameter block; does nothing unbound.
    void ProcessDelegate(void* Parameters) const;

    bool operator==(const FScriptDelegate& Other) const
    {
        return Object == Other.Object && FunctionName == Other.FunctionName;
    }

private:
    FWeakObjectPtr Object;
    FName FunctionName;
};
