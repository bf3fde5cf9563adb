#pragma once

#include "object/Class.h"

#include <new>
#include <type_traits>

// How the engine makes, copies and ends a value of a native structure.
struct FStructOps
{
    void (*Construct)(void* Destination);
    void (*Destruct)(void* Value);
    void (*Copy)(void* Destination, const void* Source);
    // A value may be copied byte for byte.
    bool bPlainOldData;
};

template <class T>
constexpr FStructOps MakeStructOps()
{
    return {
        [](void* Destination) { new (Destination) T(); },
        [](void* Value) { static_cast<T*>(Value)->~T(); },
        [](void* Destination, const void* Source) { *static_cast<T*>(Destination) = *static_cast<const T*>(Source); },
        std::is_trivially_copyable_v<T>,
    };
}

// A reflected native structure.
class UScriptStruct : public UStruct
{
    DECLARE_REFLECTED_CLASS(UScriptStruct, UStruct)
public:
    UScriptStruct() = default;
    explicit UScriptStruct(const FStructOps& InOps) : Ops(InOps) {}

    int32 GetStructureSize() const { return GetPropertiesSize(); }
    void InitializeStruct(void* Destination) const { Ops.Construct(Destination); }
    void DestroyStruct(void* Value) const { Ops.Destruct(Value); }
    void CopyScriptStruct(void* Destination, const void* Source) const { Ops.Copy(Destination, Source); }
    bool IsPlainOldData() const { return Ops.bPlainOldData; }

private:
    FStructOps Ops{};
};

// Each engine structure that reflection names specialises this with
// `static UScriptStruct* Get()`, which builds the structure on first use.
template <class T>
struct TBaseStructure;
