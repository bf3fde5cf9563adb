#include "object/Function.h"

#include "core/Fatal.h"
#include "object/ObjectLog.h"
#include "object/Property.h"
#include "object/Stack.h"

#include <vector>

namespace
{
// A call through bytecode still consumes its argument expressions, so the
// caller's code position ends past them as after any call.
void SkipArguments(FFrame& Stack)
{
    if (!Stack.Code)
    {
        return;
    }
    const UFunction* const Function = Stack.CurrentNativeFunction;
    std::vector<uint8> Scratch(static_cast<size_t>(Function->GetParmsSize()) + 16, 0);
    for (UProperty* Property = Function->GetPropertyLink(); Property; Property = Property->PropertyLinkNext)
    {
        if (Property->HasAnyPropertyFlags(CPF_Parm) && !Property->HasAnyPropertyFlags(CPF_ReturnParm))
        {
            Stack.Step(Stack.Object, Property->ContainerPtrToValuePtr(Scratch.data()));
        }
    }
    ++Stack.Code;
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
        Func = &CallOfScriptFunction;
        return;
    }
    UClass* const Owner = GetOwnerClass();
    Func = Owner ? Owner->FindNativeFunction(GetFName()) : nullptr;
    if (!Func)
    {
        UE_LOG(LogClass, Error, TEXT("Native function %s.%s has no entry in its class's native-function table"),
               Owner ? *Owner->GetName() : TEXT("None"), *GetName());
        Func = &CallOfUnboundNativeFunction;
    }
}

void UFunction::Link()
{
    UStruct::Link();
    NumParms = 0;
    ReturnProperty = nullptr;
    OutParms.clear();
    for (UProperty* Property = GetPropertyLink(); Property; Property = Property->PropertyLinkNext)
    {
        if (!Property->HasAnyPropertyFlags(CPF_Parm))
        {
            continue;
        }
        ++NumParms;
        if (Property->HasAnyPropertyFlags(CPF_ReturnParm))
        {
            ReturnProperty = Property;
        }
        else if (Property->HasAnyPropertyFlags(CPF_OutParm))
        {
            OutParms.push_back(Property);
        }
    }
    if (OutParms.size() > static_cast<size_t>(MaxOutParms))
    {
        LowLevelFatalError(TEXT("Function %s has %d parameters passed by reference, more than %d"), *GetName(),
                           static_cast<int32>(OutParms.size()), MaxOutParms);
    }
}
