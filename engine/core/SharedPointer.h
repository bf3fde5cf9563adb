#pragma once

// Shared ownership of one object through a reference-counted block that holds
// the object inline: MakeShared makes the block with the global operator new,
// and the last reference frees it. The counts are plain integers, so a block
// and its references belong to one thread.
#include "core/CoreTypes.h"

#include <new>
#include <type_traits>
#include <utility>

namespace Engine::Detail
{
// The block's header: destroying the held object and destroying the block
// itself are its two virtual operations, in that order, then the counts.
// Both counts start at 1; the strong references together hold one weak
// reference, so the block outlives the object until that one is let go too.
class FReferenceControllerBase
{
public:
    FReferenceControllerBase() = default;
    FReferenceControllerBase(const FReferenceControllerBase&) = delete;
    FReferenceControllerBase& operator=(const FReferenceControllerBase&) = delete;

    virtual void DestroyObject() = 0;
    // The deleting form frees the block with the global operator delete.
    virtual ~FReferenceControllerBase() = default;

    int32 SharedReferenceCount = 1;
    int32 WeakReferenceCount = 1;
};

template <class ObjectType>
class TIntrusiveReferenceController final : public FReferenceControllerBase
{
public:
    template <typename... ArgTypes>
    explicit TIntrusiveReferenceController(ArgTypes&&... Args)
    {
        ::new (static_cast<void*>(ObjectStorage)) ObjectType(std::forward<ArgTypes>(Args)...);
    }

    ObjectType* GetObjectPtr() { return std::launder(reinterpret_cast<ObjectType*>(ObjectStorage)); }
    void DestroyObject() override { GetObjectPtr()->~ObjectType(); }

private:
    alignas(ObjectType) unsigned char ObjectStorage[sizeof(ObjectType)];
};

inline void AddSharedReference(FReferenceControllerBase* Controller)
{
    ++Controller->SharedReferenceCount;
}

inline void ReleaseWeakReference(FReferenceControllerBase* Controller)
{
    if (--Controller->WeakReferenceCount == 0)
    {
        delete Controller;
    }
}

inline void ReleaseSharedReference(FReferenceControllerBase* Controller)
{
    if (--Controller->SharedReferenceCount == 0)
    {
        Controller->DestroyObject();
        ReleaseWeakReference(Controller);
    }
}
} // namespace Engine::Detail

template <class ObjectType>
class TSharedRef;

// A shared reference that may be empty.
template <class ObjectType>
class TSharedPtr
{
public:
    TSharedPtr() = default;
    TSharedPtr(std::nullptr_t) {}
    TSharedPtr(const TSharedPtr& Other) : Object(Other.Object), Controller(Other.Controller) { AddReference(); }
    // Leaves Other empty; the counts do not change.
    TSharedPtr(TSharedPtr&& Other) noexcept
        : Object(std::exchange(Other.Object, nullptr)), Controller(std::exchange(Other.Controller, nullptr))
    {}
    TSharedPtr(const TSharedRef<ObjectType>& Other);
    ~TSharedPtr() { Release(); }

    TSharedPtr& operator=(const TSharedPtr& Other)
    {
        TSharedPtr Copy(Other);
        Swap(Copy);
        return *this;
    }
    TSharedPtr& operator=(TSharedPtr&& Other) noexcept
    {
        TSharedPtr Taken(std::move(Other));
        Swap(Taken);
        return *this;
    }

    ObjectType* Get() const { return Object; }
    ObjectType* operator->() const { return Object; }
    ObjectType& operator*() const { return *Object; }
    bool IsValid() const { return Object != nullptr; }
    explicit operator bool() const { return IsValid(); }
    // Strong references to the object, or 0 when empty.
    int32 GetSharedReferenceCount() const { return Controller ? Controller->SharedReferenceCount : 0; }
    bool IsUnique() const { return GetSharedReferenceCount() == 1; }
    void Reset() { TSharedPtr().Swap(*this); }

    bool operator==(const TSharedPtr& Other) const { return Object == Other.Object; }

private:
    template <class OtherType>
    friend class TSharedRef;

    void AddReference()
    {
        if (Controller)
        {
            Engine::Detail::AddSharedReference(Controller);
        }
    }
    void Release()
    {
        if (Controller)
        {
            Engine::Detail::ReleaseSharedReference(Controller);
        }
    }
    void Swap(TSharedPtr& Other) noexcept
    {
        std::swap(Object, Other.Object);
        std::swap(Controller, Other.Controller);
    }

    ObjectType* Object = nullptr;
    Engine::Detail::FReferenceControllerBase* Controller = nullptr;
};

// A shared reference that is never empty: only MakeShared makes one, and
// moving one copies it.
template <class ObjectType>
class TSharedRef
{
public:
    TSharedRef(const TSharedRef& Other) : Object(Other.Object), Controller(Other.Controller)
    {
        Engine::Detail::AddSharedReference(Controller);
    }
    TSharedRef& operator=(const TSharedRef& Other)
    {
        TSharedRef Copy(Other);
        std::swap(Object, Copy.Object);
        std::swap(Controller, Copy.Controller);
        return *this;
    }
    ~TSharedRef() { Engine::Detail::ReleaseSharedReference(Controller); }

    ObjectType* Get() const { return Object; }
    ObjectType* operator->() const { return Object; }
    ObjectType& operator*() const { return *Object; }
    int32 GetSharedReferenceCount() const { return Controller->SharedReferenceCount; }
    bool IsUnique() const { return GetSharedReferenceCount() == 1; }

    bool operator==(const TSharedRef& Other) const { return Object == Other.Object; }

private:
    template <class OtherType>
    friend class TSharedPtr;
    template <class OtherType, typename... ArgTypes>
    friend TSharedRef<OtherType> MakeShared(ArgTypes&&... Args);

    // Takes over the block's first reference.
    explicit TSharedRef(Engine::Detail::TIntrusiveReferenceController<ObjectType>* InController)
        : Object(InController->GetObjectPtr()), Controller(InController)
    {}

    ObjectType* Object;
    Engine::Detail::FReferenceControllerBase* Controller;
};

template <class ObjectType>
TSharedPtr<ObjectType>::TSharedPtr(const TSharedRef<ObjectType>& Other)
    : Object(Other.Object), Controller(Other.Controller)
{
    AddReference();
}

// One block holds the counts and the object, made in place from Args.
template <class ObjectType, typename... ArgTypes>
TSharedRef<ObjectType> MakeShared(ArgTypes&&... Args)
{
    return TSharedRef<ObjectType>(
        new Engine::Detail::TIntrusiveReferenceController<ObjectType>(std::forward<ArgTypes>(Args)...));
}
