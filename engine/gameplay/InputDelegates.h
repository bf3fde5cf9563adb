#pragma once

// The handlers of input bindings. A handler holds its targets in slots; each
// slot is a shared reference to a holder (a reference-counted block with one
// delegate), or empty. Copies of a binding share its holders, so they call
// the same delegate, and unbinding a holder in place unbinds it for every
// copy at once.
#include "core/Delegate.h"
#include "core/Math.h"
#include "core/SharedPointer.h"
#include "gameplay/InputCoreTypes.h"
#include "object/ScriptDelegates.h"
#include "object/UObjectDelegate.h"

#include <type_traits>

class UFunction;

using FInputActionHandlerSignature = TDelegate<void()>;
using FInputActionHandlerWithKeySignature = TDelegate<void(FKey)>;
using FInputAxisHandlerSignature = TDelegate<void(float)>;
using FInputTouchHandlerSignature = TDelegate<void(ETouchIndex::Type, FVector)>;

// A reflected function named on an object, as content binds input: the
// object is held weakly, and the function is called only while the object
// lives and the function takes exactly the handler's parameter block, so a
// content function of another shape is never handed memory of the wrong size.
class FInputDynamicDelegate
{
public:
    void BindUFunction(UObject* Object, FName FunctionName) { Delegate.BindUFunction(Object, FunctionName); }
    // Clears the object reference and sets the function name to none.
    void Unbind() { Delegate.Unbind(); }
    UObject* GetUObject() const { return Delegate.GetUObject(); }
    FName GetFunctionName() const { return Delegate.GetFunctionName(); }

protected:
    // The function to call with a block of ParmsSize bytes, or null.
    UFunction* FindCallable(int32 ParmsSize) const;
    void Call(void* Parms, int32 ParmsSize) const;

private:
    FScriptDelegate Delegate;
};

class FInputActionHandlerDynamicSignature : public FInputDynamicDelegate
{
public:
    bool IsSafeToExecute() const { return FindCallable(0) != nullptr; }
    void Execute() const { Call(nullptr, 0); }
};

class FInputAxisHandlerDynamicSignature : public FInputDynamicDelegate
{
public:
    struct FParms
    {
        float AxisValue;
    };
    bool IsSafeToExecute() const { return FindCallable(sizeof(FParms)) != nullptr; }
    void Execute(float AxisValue) const
    {
        FParms Parms{AxisValue};
        Call(&Parms, sizeof(Parms));
    }
};

class FInputTouchHandlerDynamicSignature : public FInputDynamicDelegate
{
public:
    struct FParms
    {
        ETouchIndex::Type FingerIndex;
        FVector Location;
    };
    bool IsSafeToExecute() const { return FindCallable(sizeof(FParms)) != nullptr; }
    void Execute(ETouchIndex::Type FingerIndex, FVector Location) const
    {
        FParms Parms{FingerIndex, Location};
        Call(&Parms, sizeof(Parms));
    }
};

namespace Engine::Detail
{
// Fills a native slot: a temporary delegate bound to the target (its instance
// in storage from the engine allocator, with a new handle), a new holder
// with both counts at 1, the instance copied into the holder's delegate, the
// holder put into the slot (letting go of the one there before), and the
// temporary destroyed last.
template <class TSignature, class UserClass, class TMethod>
void FillNativeSlot(TSharedPtr<TSignature>& Slot, UserClass* Object, TMethod Method)
{
    TSignature Temporary;
    BindUObjectDelegate(Temporary, Object, Method);
    TSharedRef<TSignature> Holder = MakeShared<TSignature>();
    *Holder = Temporary;
    Slot = Holder;
}

// A native delegate asks its instance whether it is safe to execute and
// then executes it, in one call on the instance.
template <typename RetType, typename... ParamTypes, typename... ArgTypes>
void DispatchHeld(const TDelegate<RetType(ParamTypes...)>& Delegate, ArgTypes... Params)
{
    Delegate.Dispatch(Params...);
}

template <class TDynamicSignature, typename... ParamTypes>
void DispatchHeld(const TDynamicSignature& Delegate, ParamTypes... Params)
{
    if (Delegate.IsSafeToExecute())
    {
        Delegate.Execute(Params...);
    }
}

// The input system's call of a slot: the delegate is asked whether it is
// safe to execute, and only then executed. The holder is held for the call,
// so a target that changes or clears its component's lists cannot free the
// delegate that is running.
template <class TSignature, typename... ParamTypes>
inline void DispatchSlot(const TSharedPtr<TSignature>& Slot, ParamTypes... Params)
{
    if (!Slot)
    {
        return;
    }
    const TSharedPtr<TSignature> Held = Slot;
    DispatchHeld(*Held, Params...);
}
} // namespace Engine::Detail

// An action binding's handler: the plain native slot (a target without
// parameters), the second native slot (a target that takes the key), the
// dynamic slot (an object and a function name), and the tag that says which
// one is bound.
class FInputActionUnifiedDelegate
{
public:
    enum class EBoundDelegate : uint8
    {
        Unbound = 0,
        Delegate = 1,
        DelegateWithKey = 2,
        DynamicDelegate = 3,
    };

    template <class UserClass>
    void BindDelegate(UserClass* Object, std::type_identity_t<void (UserClass::*)()> Func)
    {
        ClearBound(EBoundDelegate::Delegate);
        Engine::Detail::FillNativeSlot(FuncDelegate, Object, Func);
    }

    template <class UserClass>
    void BindDelegate(UserClass* Object, std::type_identity_t<void (UserClass::*)(FKey)> Func)
    {
        ClearBound(EBoundDelegate::DelegateWithKey);
        Engine::Detail::FillNativeSlot(FuncDelegateWithKey, Object, Func);
    }

    // Content's form: a reflected function without parameters, by name.
    void BindUFunction(UObject* Object, FName FunctionName);

    // Unbinds the bound slot's holder in place (every copy of the binding
    // sees it unbound); the holders stay.
    void Unbind();

    // The bound target's object still lives (and a content function still
    // has the handler's shape).
    bool IsBound() const;
    // Calls the bound target; the caller has asked IsBound first.
    void Execute(FKey Key) const;
    // The input system's call: the bound slot's delegate is executed when
    // it says it is safe to.
    void Dispatch(FKey Key) const
    {
        switch (BoundDelegateType)
        {
        case EBoundDelegate::Delegate: Engine::Detail::DispatchSlot(FuncDelegate); break;
        case EBoundDelegate::DelegateWithKey: Engine::Detail::DispatchSlot(FuncDelegateWithKey, Key); break;
        case EBoundDelegate::DynamicDelegate: Engine::Detail::DispatchSlot(FuncDynDelegate); break;
        case EBoundDelegate::Unbound: break;
        }
    }

    EBoundDelegate GetBoundDelegateType() const { return BoundDelegateType; }
    // The handle of the bound native delegate; none for content's form.
    FDelegateHandle GetHandle() const;

    const TSharedPtr<FInputActionHandlerSignature>& GetDelegateHolder() const { return FuncDelegate; }
    const TSharedPtr<FInputActionHandlerWithKeySignature>& GetDelegateWithKeyHolder() const
    {
        return FuncDelegateWithKey;
    }
    const TSharedPtr<FInputActionHandlerDynamicSignature>& GetDynamicDelegateHolder() const { return FuncDynDelegate; }

private:
    // Unbinds in place what the tag names, then names the new kind.
    void ClearBound(EBoundDelegate NewType);

    // Released in reverse order when the handler goes: the last slot first.
    TSharedPtr<FInputActionHandlerSignature> FuncDelegate;
    TSharedPtr<FInputActionHandlerWithKeySignature> FuncDelegateWithKey;
    TSharedPtr<FInputActionHandlerDynamicSignature> FuncDynDelegate;
    EBoundDelegate BoundDelegateType = EBoundDelegate::Unbound;
};

// An axis or touch binding's handler: the native slot, then the dynamic slot;
// at most one of them holds a holder.
template <class TSignature, class TDynamicSignature>
class TInputUnifiedDelegate
{
public:
    template <class UserClass, class TMethod>
    void BindDelegate(UserClass* Object, TMethod Func)
    {
        FuncDynDelegate.Reset();
        Engine::Detail::FillNativeSlot(FuncDelegate, Object, Func);
    }

    void BindUFunction(UObject* Object, FName FunctionName)
    {
        FuncDelegate.Reset();
        TSharedRef<TDynamicSignature> Holder = MakeShared<TDynamicSignature>();
        Holder->BindUFunction(Object, FunctionName);
        FuncDynDelegate = Holder;
    }

    // Unbinds the holder in place; every copy of the binding sees it unbound.
    void Unbind()
    {
        if (FuncDelegate)
        {
            FuncDelegate->Unbind();
        }
        if (FuncDynDelegate)
        {
            FuncDynDelegate->Unbind();
        }
    }

    bool IsBound() const
    {
        return FuncDelegate ? FuncDelegate->IsBound() : (FuncDynDelegate && FuncDynDelegate->IsSafeToExecute());
    }

    // Calls the bound target; the caller has asked IsBound first.
    template <typename... ParamTypes>
    void Execute(ParamTypes... Params) const
    {
        if (FuncDelegate)
        {
            FuncDelegate->Execute(Params...);
        }
        else if (FuncDynDelegate)
        {
            FuncDynDelegate->Execute(Params...);
        }
    }

    // The input system's call: the delegate held is executed when it says
    // it is safe to.
    template <typename... ParamTypes>
    void Dispatch(ParamTypes... Params) const
    {
        if (FuncDelegate)
        {
            Engine::Detail::DispatchSlot(FuncDelegate, Params...);
        }
        else
        {
            Engine::Detail::DispatchSlot(FuncDynDelegate, Params...);
        }
    }

    FDelegateHandle GetHandle() const { return FuncDelegate ? FuncDelegate->GetHandle() : FDelegateHandle(); }
    const TSharedPtr<TSignature>& GetDelegateHolder() const { return FuncDelegate; }
    const TSharedPtr<TDynamicSignature>& GetDynamicDelegateHolder() const { return FuncDynDelegate; }

private:
    TSharedPtr<TSignature> FuncDelegate;
    TSharedPtr<TDynamicSignature> FuncDynDelegate;
};

using FInputAxisUnifiedDelegate = TInputUnifiedDelegate<FInputAxisHandlerSignature, FInputAxisHandlerDynamicSignature>;
using FInputTouchUnifiedDelegate =
    TInputUnifiedDelegate<FInputTouchHandlerSignature, FInputTouchHandlerDynamicSignature>;
