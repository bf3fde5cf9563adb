#pragma once

#include "core/Memory.h"

#include <atomic>
#include <utility>

// Identifies one bound delegate. Handles come from one process-wide counter
// and are never 0, so 0 can stand for "no handle".
class FDelegateHandle
{
public:
    enum EGenerateNewHandleType
    {
        GenerateNewHandle
    };

    FDelegateHandle() = default;
    explicit FDelegateHandle(EGenerateNewHandleType) : ID(GenerateNewID()) {}

    bool IsValid() const { return ID != 0; }
    uint64 GetID() const { return ID; }
    bool operator==(const FDelegateHandle& Other) const { return ID == Other.ID; }

    static uint64 GenerateNewID();

private:
    uint64 ID = 0;
};

// What every kind of bound target answers. Kinds whose target lives on an
// engine object are the object area's: they say whether it still lives
// through IsSafeToExecute, and name the object on their own side.
class IDelegateInstance
{
public:
    virtual ~IDelegateInstance() = default;
    virtual bool IsSafeToExecute() const = 0;
    virtual FDelegateHandle GetHandle() const = 0;
};

template <typename FuncType>
class IBaseDelegateInstance;

template <typename RetType, typename... ParamTypes>
class IBaseDelegateInstance<RetType(ParamTypes...)> : public IDelegateInstance
{
public:
    virtual RetType Execute(ParamTypes... Params) const = 0;
    // Asks IsSafeToExecute and only then calls Execute, each as it would be
    // called alone: one virtual call for the caller, not two.
    virtual void Dispatch(ParamTypes... Params) const = 0;
    // Copies this instance, handle included, into storage of GetSize() bytes.
    virtual IBaseDelegateInstance* CopyInto(void* Storage) const = 0;
    virtual SIZE_T GetSize() const = 0;
    virtual uint32 GetAlignment() const = 0;
};

template <bool bConst, class UserClass, typename FuncType>
class TBaseRawMethodDelegateInstance;

// A member function on a plain C++ object, held by raw pointer: nothing
// tracks the object's lifetime, so the instance is always safe to execute.
template <bool bConst, class UserClass, typename RetType, typename... ParamTypes>
class TBaseRawMethodDelegateInstance<bConst, UserClass, RetType(ParamTypes...)> final
    : public IBaseDelegateInstance<RetType(ParamTypes...)>
{
public:
    using FMethodPtr =
        std::conditional_t<bConst, RetType (UserClass::*)(ParamTypes...) const, RetType (UserClass::*)(ParamTypes...)>;
    using FObjectPtr = std::conditional_t<bConst, const UserClass*, UserClass*>;

    TBaseRawMethodDelegateInstance(FObjectPtr InUserObject, FMethodPtr InMethod)
        : UserObject(InUserObject), MethodPtr(InMethod), Handle(FDelegateHandle::GenerateNewHandle)
    {}

    bool IsSafeToExecute() const override { return true; }
    FDelegateHandle GetHandle() const override { return Handle; }
    RetType Execute(ParamTypes... Params) const override
    {
        return (UserObject->*MethodPtr)(std::forward<ParamTypes>(Params)...);
    }
    void Dispatch(ParamTypes... Params) const override { Execute(std::forward<ParamTypes>(Params)...); }
    IBaseDelegateInstance<RetType(ParamTypes...)>* CopyInto(void* Storage) const override
    {
        return new (Storage) TBaseRawMethodDelegateInstance(*this);
    }
    SIZE_T GetSize() const override { return sizeof(TBaseRawMethodDelegateInstance); }
    uint32 GetAlignment() const override { return alignof(TBaseRawMethodDelegateInstance); }

    FObjectPtr GetUserObject() const { return UserObject; }

private:
    FObjectPtr UserObject;
    FMethodPtr MethodPtr;
    FDelegateHandle Handle;
};

template <typename FuncType>
class TDelegate;

// A single-cast delegate. Its instance lives in storage from the engine
// allocator; copying a delegate copies the instance, handle included.
template <typename RetType, typename... ParamTypes>
class TDelegate<RetType(ParamTypes...)>
{
public:
    using FInstance = IBaseDelegateInstance<RetType(ParamTypes...)>;

    TDelegate() = default;
    TDelegate(const TDelegate& Other) { CopyFrom(Other); }
    TDelegate(TDelegate&& Other) noexcept : Instance(std::exchange(Other.Instance, nullptr)) {}
    TDelegate& operator=(const TDelegate& Other)
    {
        if (this != &Other)
        {
            Unbind();
            CopyFrom(Other);
        }
        return *this;
    }
    TDelegate& operator=(TDelegate&& Other) noexcept
    {
        if (this != &Other)
        {
            Unbind();
            Instance = std::exchange(Other.Instance, nullptr);
        }
        return *this;
    }
    ~TDelegate() { Unbind(); }

    template <class UserClass>
    static TDelegate CreateRaw(UserClass* UserObject, RetType (UserClass::*Method)(ParamTypes...))
    {
        TDelegate Delegate;
        Delegate.template Emplace<TBaseRawMethodDelegateInstance<false, UserClass, RetType(ParamTypes...)>>(UserObject,
                                                                                                            Method);
        return Delegate;
    }

    template <class UserClass>
    static TDelegate CreateRaw(const UserClass* UserObject, RetType (UserClass::*Method)(ParamTypes...) const)
    {
        TDelegate Delegate;
        Delegate.template Emplace<TBaseRawMethodDelegateInstance<true, UserClass, RetType(ParamTypes...)>>(UserObject,
                                                                                                           Method);
        return Delegate;
    }

    // Builds an instance of any kind in this delegate's own storage.
    template <class InstanceType, typename... ArgTypes>
    void Emplace(ArgTypes&&... Args)
    {
        Unbind();
        void* Storage = FMemory::Malloc(sizeof(InstanceType), alignof(InstanceType));
        Instance = new (Storage) InstanceType(std::forward<ArgTypes>(Args)...);
    }

    bool IsBound() const { return Instance && Instance->IsSafeToExecute(); }
    bool IsBoundToAnything() const { return Instance != nullptr; }
    FDelegateHandle GetHandle() const { return Instance ? Instance->GetHandle() : FDelegateHandle(); }
    const FInstance* GetDelegateInstance() const { return Instance; }

    RetType Execute(ParamTypes... Params) const { return Instance->Execute(std::forward<ParamTypes>(Params)...); }

    // Executes the instance only once it has said it is safe to.
    void Dispatch(ParamTypes... Params) const
    {
        if (Instance)
        {
            Instance->Dispatch(std::forward<ParamTypes>(Params)...);
        }
    }

    bool ExecuteIfBound(ParamTypes... Params) const requires std::is_void_v<RetType>
    {
        if (!IsBound())
        {
            return false;
        }
        Instance->Execute(std::forward<ParamTypes>(Params)...);
        return true;
    }

    // Destroys the instance, then frees its storage.
    void Unbind()
    {
        if (FInstance* Old = std::exchange(Instance, nullptr))
        {
            Old->~FInstance();
            FMemory::Free(Old);
        }
    }

private:
    void CopyFrom(const TDelegate& Other)
    {
        if (Other.Instance)
        {
            void* Storage = FMemory::Malloc(Other.Instance->GetSize(), Other.Instance->GetAlignment());
            Instance = Other.Instance->CopyInto(Storage);
        }
    }

    FInstance* Instance = nullptr;
};
