#pragma once

// Delegates whose target is a member function of an engine object.
#include "core/Delegate.h"
#include "object/Object.h"
#include "object/WeakObjectPtr.h"

#include <type_traits>

template <bool bConst, class UserClass, typename FuncType>
class TBaseUObjectMethodDelegateInstance;

// The object is held weakly: the instance does not keep it alive, and once
// the object is gone or marked for destruction the instance is no longer
// safe to execute. A member function that is virtual is looked up on the
// object at each call, so a subclass's override is what runs.
template <bool bConst, class UserClass, typename RetType, typename... ParamTypes>
class TBaseUObjectMethodDelegateInstance<bConst, UserClass, RetType(ParamTypes...)> final
    : public IBaseDelegateInstance<RetType(ParamTypes...)>
{
    static_assert(std::is_base_of_v<UObject, UserClass>, "the target must be an engine object");

public:
    using FMethodPtr =
        std::conditional_t<bConst, RetType (UserClass::*)(ParamTypes...) const, RetType (UserClass::*)(ParamTypes...)>;
    using FObjectPtr = std::conditional_t<bConst, const UserClass*, UserClass*>;

    // Draws a new handle.
    TBaseUObjectMethodDelegateInstance(FObjectPtr InUserObject, FMethodPtr InMethod)
        : UserObject(InUserObject), MethodPtr(InMethod), Handle(FDelegateHandle::GenerateNewHandle)
    {}

    bool IsSafeToExecute() const override { return UserObject.IsValid(); }
    FDelegateHandle GetHandle() const override { return Handle; }

    // The caller has asked IsSafeToExecute first; nothing is tested here.
    RetType Execute(ParamTypes... Params) const override
    {
        FObjectPtr const Target = UserObject.Get();
        return (Target->*MethodPtr)(std::forward<ParamTypes>(Params)...);
    }

    // The object is resolved for the question and again for the call, as
    // two separate calls would; both are known here, so neither is virtual.
    void Dispatch(ParamTypes... Params) const override
    {
        if (IsSafeToExecute())
        {
            Execute(std::forward<ParamTypes>(Params)...);
        }
    }

    // Calls the target only while its object lives; false when it is gone.
    bool ExecuteIfSafe(ParamTypes... Params) const requires std::is_void_v<RetType>
    {
        FObjectPtr const Target = UserObject.Get();
        if (!Target)
        {
            return false;
        }
        (Target->*MethodPtr)(std::forward<ParamTypes>(Params)...);
        return true;
    }

    // The copy keeps the object reference, the target and the handle.
    IBaseDelegateInstance<RetType(ParamTypes...)>* CopyInto(void* Storage) const override
    {
        return new (Storage) TBaseUObjectMethodDelegateInstance(*this);
    }
    SIZE_T GetSize() const override { return sizeof(TBaseUObjectMethodDelegateInstance); }
    uint32 GetAlignment() const override { return alignof(TBaseUObjectMethodDelegateInstance); }

    UserClass* GetUserObject() const { return UserObject.Get(); }
    FMethodPtr GetMethodPtr() const { return MethodPtr; }

private:
    TWeakObjectPtr<UserClass> UserObject;
    FMethodPtr MethodPtr;
    FDelegateHandle Handle;
};

// Binds Delegate to a member function of Object. The member function's type
// takes no part in deduction, so a base class's member binds on a subclass
// object.
template <class UserClass, typename RetType, typename... ParamTypes>
void BindUObjectDelegate(TDelegate<RetType(ParamTypes...)>& Delegate, UserClass* Object,
                         std::type_identity_t<RetType (UserClass::*)(ParamTypes...)> Method)
{
    Delegate.template Emplace<TBaseUObjectMethodDelegateInstance<false, UserClass, RetType(ParamTypes...)>>(Object,
                                                                                                            Method);
}

template <class UserClass, typename RetType, typename... ParamTypes>
void BindUObjectDelegate(TDelegate<RetType(ParamTypes...)>& Delegate, const UserClass* Object,
                         std::type_identity_t<RetType (UserClass::*)(ParamTypes...) const> Method)
{
    Delegate.template Emplace<TBaseUObjectMethodDelegateInstance<true, UserClass, RetType(ParamTypes...)>>(Object,
                                                                                                           Method);
}
