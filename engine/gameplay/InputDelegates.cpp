/*
 * Binds, unbinds and runs the handler of an action binding. The tag picks one of the three slots
 * and each switch here follows it, so a slot the tag does not name is ignored even if it still has
 * a holder. For a content function, the check and the call both go through one lookup by name and
 * parameter size, and nothing is cached between them.
 */
#include "gameplay/InputDelegates.h"

#include "object/Function.h"

UFunction* FInputDynamicDelegate::FindCallable(int32 ParmsSize) const
{
    UObject* const Object = Delegate.GetUObject();
    UFunction* const Function = Object ? Object->FindFunction(Delegate.GetFunctionName()) : nullptr;
    return Function && Function->GetParmsSize() == ParmsSize ? Function : nullptr;
}

void FInputDynamicDelegate::Call(void* Parms, int32 ParmsSize) const
{
    // A function comes back only if the object is alive, so the object can be used in the call
    // without another check.
    if (UFunction* const Function = FindCallable(ParmsSize))
    {
        Delegate.GetUObject()->ProcessEvent(Function, Parms);
    }
}

void FInputActionUnifiedDelegate::ClearBound(EBoundDelegate NewType)
{
    // The switch must read the old tag before it is replaced below, or the wrong slot would be
    // unbound.
    switch (BoundDelegateType)
    {
    case EBoundDelegate::Delegate:
        if (FuncDelegate)
        {
            FuncDelegate->Unbind();
        }
        break;
    case EBoundDelegate::DelegateWithKey:
        if (FuncDelegateWithKey)
        {
            FuncDelegateWithKey->Unbind();
        }
        break;
    case EBoundDelegate::DynamicDelegate:
        if (FuncDynDelegate)
        {
            FuncDynDelegate->Unbind();
        }
        break;
    case EBoundDelegate::Unbound: break;
    }
    BoundDelegateType = NewType;
}

void FInputActionUnifiedDelegate::BindUFunction(UObject* Object, FName FunctionName)
{
    ClearBound(EBoundDelegate::DynamicDelegate);
    // The target goes into a new holder, so copies of the binding that share the old one see it
    // unbound but do not pick up this target.
    TSharedRef<FInputActionHandlerDynamicSignature> Holder = MakeShared<FInputActionHandlerDynamicSignature>();
    Holder->BindUFunction(Object, FunctionName);
    FuncDynDelegate = Holder;
}

void FInputActionUnifiedDelegate::Unbind()
{
    ClearBound(EBoundDelegate::Unbound);
}

bool FInputActionUnifiedDelegate::IsBound() const
{
    switch (BoundDelegateType)
    {
    case EBoundDelegate::Delegate: return FuncDelegate && FuncDelegate->IsBound();
    case EBoundDelegate::DelegateWithKey: return FuncDelegateWithKey && FuncDelegateWithKey->IsBound();
    case EBoundDelegate::DynamicDelegate: return FuncDynDelegate && FuncDynDelegate->IsSafeToExecute();
    case EBoundDelegate::Unbound: break;
    }
    return false;
}

void FInputActionUnifiedDelegate::Execute(FKey Key) const
{
    switch (BoundDelegateType)
    {
    case EBoundDelegate::Delegate: FuncDelegate->Execute(); break;
    case EBoundDelegate::DelegateWithKey: FuncDelegateWithKey->Execute(Key); break;
    case EBoundDelegate::DynamicDelegate: FuncDynDelegate->Execute(); break;
    case EBoundDelegate::Unbound: break;
    }
}

FDelegateHandle FInputActionUnifiedDelegate::GetHandle() const
{
    switch (BoundDelegateType)
    {
    case EBoundDelegate::Delegate: return FuncDelegate ? FuncDelegate->GetHandle() : FDelegateHandle();
    case EBoundDelegate::DelegateWithKey:
        return FuncDelegateWithKey ? FuncDelegateWithKey->GetHandle() : FDelegateHandle();
    case EBoundDelegate::DynamicDelegate:
    case EBoundDelegate::Unbound: break;
    }
    return FDelegateHandle();
}
