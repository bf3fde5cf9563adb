/*
 * Binds reflected functions to the code a call runs and works out their parameter lists. Bind
 * picks one entry per function: the owner's native code, a wrapper around the script body, or a
 * function that does no more than skip the arguments. A call from bytecode has a code position in
 * its frame, and one through ProcessEvent has none; the entries here evaluate arguments only in
 * the first case. Link must run after the parameters are added, and Bind again whenever the body
 * changes.
 */
#include "object/Function.h"

#include "core/Fatal.h"
#include "object/ObjectLog.h"
#include "object/Property.h"
#include "object/Stack.h"

#include <vector>

namespace
{
// A call through bytecode evaluates its argument expressions in the caller's
// frame into a parameter block of the function's own; the caller's code
// position then ends past them, as after any call.
std::vector<uint8> EvaluateArguments(FFrame& Stack)
{
    const UFunction* const Function = Stack.CurrentNativeFunction;
    // Zeroed, so a return value the body does not write reads as zero bytes.
    std::vector<uint8> Parms(static_cast<size_t>(Function->GetParmsSize()) + 16, 0);
    for (UProperty* Property = Function->GetPropertyLink(); Property; Property = Property->PropertyLinkNext)
    {
        // Locals and the return value have no argument expression in the caller's code; evaluating
        // one for them would put the code position out of step.
        if (Property->HasAnyPropertyFlags(CPF_Parm) && !Property->HasAnyPropertyFlags(CPF_ReturnParm))
        {
            Stack.Step(Stack.Object, Property->ContainerPtrToValuePtr(Parms.data()));
        }
    }
    ++Stack.Code;
    return Parms;
}

void SkipArguments(FFrame& Stack)
{
    // The values are thrown away, but a bytecode caller still needs its code position moved past
    // them.
    if (Stack.Code)
    {
        EvaluateArguments(Stack);
    }
}

void CallOfUnboundNativeFunction(UObject* Context, FFrame& Stack, void*)
{
    const UFunction* const Function = Stack.CurrentNativeFunction;
    UE_LOG(LogScript, Error, TEXT("%s.%s was called on %s but has no native entry point; the call does nothing"),
           *Function->GetOwnerClass()->GetName(), *Function->GetName(), *Context->GetName());
    SkipArguments(Stack);
}

// A function without native code has nothing to run until content gives it
// a body.
void CallOfScriptFunction(UObject*, FFrame& Stack, void*)
{
    SkipArguments(Stack);
}

void CallOfScriptBody(UObject* Context, FFrame& Stack, void* Result)
{
    const UFunction* const Function = Stack.CurrentNativeFunction;
    if (!Stack.Code)
    {
        // Through ProcessEvent the frame's locals are the caller's parameter
        // block, return value included.
        Function->GetScriptBody()(Context, Stack.Locals);
        return;
    }
    std::vector<uint8> Parms = EvaluateArguments(Stack);
    Function->GetScriptBody()(Context, Parms.data());
    // Copied out while Parms still exists, and only when the caller gave somewhere to put it.
    if (const UProperty* const ReturnProperty = Function->GetReturnProperty(); ReturnProperty && Result)
    {
        ReturnProperty->CopyCompleteValueToScriptVM(Result, ReturnProperty->ContainerPtrToValuePtr(Parms.data()));
    }
}
} // namespace

UFunction::UFunction(EFunctionFlags InFunctionFlags, int32 InParmsSize, uint16 InRPCId, uint16 InRPCResponseId)
    : FunctionFlags(InFunctionFlags), RPCId(InRPCId), RPCResponseId(InRPCResponseId),
      OwnerClass(Cast<UClass>(GetOuter())), ParmsSize(InParmsSize)
{
    SetLayout(InParmsSize, 1);
}

void UFunction::Bind()
{
    if (!HasAnyFunctionFlags(FUNC_Native))
    {
        Func = ScriptBody ? &CallOfScriptBody : &CallOfScriptFunction;
        return;
    }
    UClass* const Owner = GetOwnerClass();
    Func = Owner ? Owner->FindNativeFunction(GetFName()) : nullptr;
    if (!Func)
    {
        UE_LOG(LogClass, Error, TEXT("Native function %s.%s has no entry in its class's native-function table"),
               Owner ? *Owner->GetName() : TEXT("None"), *GetName());
        // With this fallback, Func is non-null after every Bind.
        Func = &CallOfUnboundNativeFunction;
    }
}

void UFunction::SetScriptBody(FScriptBody InScriptBody)
{
    ScriptBody = std::move(InScriptBody);
    // An empty body brings back the entry that does nothing; a native function keeps its native
    // entry.
    Bind();
}

void UFunction::Link()
{
    UStruct::Link();
    // Reset, so that linking again does not count the parameters twice.
    NumParms = 0;
    ReturnProperty = nullptr;
    OutParms.clear();
    for (UProperty* Property = GetPropertyLink(); Property; Property = Property->PropertyLinkNext)
    {
        if (!Property->HasAnyPropertyFlags(CPF_Parm))
        {
            continue;
        }
        // The return value counts too: two parameters and a return value give 3.
        ++NumParms;
        // Tested first, so a return value that is also flagged CPF_OutParm stays out of OutParms.
        if (Property->HasAnyPropertyFlags(CPF_ReturnParm))
        {
            ReturnProperty = Property;
        }
        else if (Property->HasAnyPropertyFlags(CPF_OutParm))
        {
            OutParms.push_back(Property);
        }
    }
    // Sixteen parameters by reference pass; a seventeenth is fatal.
    if (OutParms.size() > static_cast<size_t>(MaxOutParms))
    {
        LowLevelFatalError(TEXT("Function %s has %d parameters passed by reference, more than %d"), *GetName(),
                           static_cast<int32>(OutParms.size()), MaxOutParms);
    }
}
