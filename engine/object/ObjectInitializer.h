#pragma once

#include "core/Name.h"
#include "object/ObjectFlags.h"
#include "object/ReflectedClass.h"

#include <new>

// What the engine hands a class's constructor callback: the new object's
// zero-filled memory and the record it is to carry. While one holds memory it
// is its thread's current initializer; initializers nest, so a constructor
// that constructs another object gets its own back once that one is done.
class FObjectInitializer
{
public:
    // Holds no memory: a constructor callback given it constructs nothing.
    FObjectInitializer() = default;
    FObjectInitializer(void* InMemory, UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags);
    ~FObjectInitializer();
    FObjectInitializer(const FObjectInitializer&) = delete;
    FObjectInitializer& operator=(const FObjectInitializer&) = delete;

    UObject* GetObj() const { return Object; }
    UClass* GetClass() const { return Class; }
    UObject* GetOuter() const { return Outer; }
    FName GetName() const { return Name; }
    EObjectFlags GetFlags() const { return Flags; }

    UObject* CreateDefaultSubobject(UObject* SubobjectOuter, FName SubobjectName, UClass* ReturnType,
                                    UClass* ClassToCreate, bool bIsRequired, bool bIsTransient) const;
    template <class T>
    T* CreateDefaultSubobject(UObject* SubobjectOuter, FName SubobjectName, bool bTransient = false) const
    {
        UClass* const ReturnType = T::GetOrRegisterClass();
        return static_cast<T*>(
            CreateDefaultSubobject(SubobjectOuter, SubobjectName, ReturnType, ReturnType, true, bTransient));
    }

    // The initializer of the innermost construction on this thread; a fatal
    // error outside every object constructor.
    static FObjectInitializer& Get();
    // The same, or null when no constructor is running on this thread.
    static FObjectInitializer* GetCurrent();

private:
    UObject* Object = nullptr;
    UClass* Class = nullptr;
    UObject* Outer = nullptr;
    FName Name;
    EObjectFlags Flags = RF_NoFlags;
    FObjectInitializer* Previous = nullptr;
};

// The body of every plain class-constructor callback.
template <class T>
void ConstructDefaultInPlace(const FObjectInitializer& ObjectInitializer)
{
    if (void* const Memory = ObjectInitializer.GetObj())
    {
        new (Memory) T();
    }
}
