#pragma once

#include "object/Class.h"

#include <functional>

// Code given at run time to a function that has no native entry (an event
// body of a class made at run time): it receives the object and the call's
// parameter block, laid out as the function's parameters.
using FScriptBody = std::function<void(UObject* Self, void* Parms)>;

// A reflected function: its members are its parameters, in declaration order.
class UFunction : public UStruct
{
    DECLARE_REFLECTED_CLASS(UFunction, UStruct)
public:
    UFunction() = default;
    UFunction(EFunctionFlags InFunctionFlags, int32 InParmsSize, uint16 InRPCId, uint16 InRPCResponseId);

    // The class the function belongs to (its outer), or null.
    UClass* GetOwnerClass() const { return OwnerClass; }
    bool HasAnyFunctionFlags(EFunctionFlags Flags) const { return (FunctionFlags & Flags) != FUNC_None; }

    // Takes the native entry point from the owner class's table. A native
    // function whose entry is missing is reported here, and calls of it log
    // and do nothing rather than jump to nothing. A function without native
    // code runs its script body, or nothing while it has none.
    void Bind();
    // Gives a function without native code its body, and binds it to it.
    void SetScriptBody(FScriptBody InScriptBody);
    const FScriptBody& GetScriptBody() const { return ScriptBody; }
    // A call runs something: native code or a script body.
    bool HasCode() const { return HasAnyFunctionFlags(FUNC_Native) || static_cast<bool>(ScriptBody); }
    void Link() override;

    // Defined with the frame, in "object/Stack.h".
    inline void Invoke(UObject* Object, FFrame& Stack, void* Result);

    int32 GetParmsSize() const { return ParmsSize; }
    int32 GetNumParms() const { return NumParms; }
    // The most parameters passed by reference a function may have.
    static constexpr int32 MaxOutParms = 16;
    // The parameters passed by reference, in declaration order.
    const std::vector<UProperty*>& GetOutParms() const { return OutParms; }
    UProperty* GetReturnProperty() const { return ReturnProperty; }
    FNativeFuncPtr GetNativeFunc() const { return Func; }

    EFunctionFlags FunctionFlags = FUNC_None;
    uint16 RPCId = 0;
    uint16 RPCResponseId = 0;

private:
    UClass* OwnerClass = nullptr;
    int32 ParmsSize = 0;
    int32 NumParms = 0;
    FNativeFuncPtr Func = nullptr;
    UProperty* ReturnProperty = nullptr;
    std::vector<UProperty*> OutParms;
    FScriptBody ScriptBody;
};
