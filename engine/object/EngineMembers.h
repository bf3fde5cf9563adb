/*
 * Builds constant descriptors for members and script events, to be read when a class is built.
 * Each property function fills the shared part alike, with no notify function and an array size of
 * one, and then adds what its kind needs: an offset, or for a bool the owner's size and a setter.
 * Functions that supply a class or struct are stored, not called, so describing a member creates
 * nothing.
 */
#pragma once

#include "object/ReflectionDescriptors.h"

#include <span>

// The member descriptors of the engine's own classes, which all carry the
// same object flags.

// The object flags of every member the engine describes.
inline constexpr EObjectFlags EngineMemberObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative;

constexpr FFloatPropertyDescriptor EngineFloatProperty(const char* Name, EPropertyFlags Flags, int32 Offset)
{
    return {{Name, nullptr, Flags, EPropertyGenFlags::Float, EngineMemberObjectFlags, 1}, Offset};
}

constexpr FIntPropertyDescriptor EngineIntProperty(const char* Name, EPropertyFlags Flags, int32 Offset)
{
    return {{Name, nullptr, Flags, EPropertyGenFlags::Int, EngineMemberObjectFlags, 1}, Offset};
}

constexpr FBoolPropertyDescriptor EngineBoolProperty(const char* Name, EPropertyFlags Flags, SIZE_T SizeOfOuter,
                                                     void (*SetBit)(void*))
{
    // Bool is the base kind and NativeBool a modifier that the builder tests separately;
    // sizeof(bool) is the element size it passes on.
    return {{Name, nullptr, Flags, EPropertyGenFlags::Bool | EPropertyGenFlags::NativeBool, EngineMemberObjectFlags, 1},
            sizeof(bool),
            SizeOfOuter,
            SetBit};
}

constexpr FObjectPropertyDescriptor EngineObjectProperty(const char* Name, EPropertyFlags Flags, int32 Offset,
                                                         UClass* (*ClassFunction)())
{
    return {{Name, nullptr, Flags, EPropertyGenFlags::Object, EngineMemberObjectFlags, 1}, Offset, ClassFunction};
}

constexpr FClassPropertyDescriptor EngineClassProperty(const char* Name, EPropertyFlags Flags, int32 Offset,
                                                       UClass* (*MetaClassFunction)())
{
    // Two class functions are stored: the caller's meta class and, for the value itself, UClass.
    return {{Name, nullptr, Flags, EPropertyGenFlags::Class, EngineMemberObjectFlags, 1},
            Offset,
            MetaClassFunction,
            &UClass::GetOrRegisterClass};
}

constexpr FStructPropertyDescriptor EngineStructProperty(const char* Name, EPropertyFlags Flags, int32 Offset,
                                                         UScriptStruct* (*StructFunction)())
{
    return {{Name, nullptr, Flags, EPropertyGenFlags::Struct, EngineMemberObjectFlags, 1}, Offset, StructFunction};
}

// A script event of an engine class: no native code, and a body that content
// classes give it. Parameters are listed last-declared first.
constexpr FFunctionDescriptor EngineEventFunction(FDependencyFunction OuterFunction, const char* Name,
                                                  EFunctionFlags AccessFlag, SIZE_T ParmsSize = 0,
                                                  std::span<const FPropertyDescriptor* const> Parameters = {})
{
    // Only the address and length of Parameters are kept, so the array must outlive the
    // descriptor. Without FUNC_Native, binding skips the native table, and a call runs the script
    // body or, while there is none, nothing. An event without parameters has a size of zero and an
    // empty list.
    return {OuterFunction,
            nullptr,
            Name,
            nullptr,
            nullptr,
            ParmsSize,
            Parameters.data(),
            static_cast<int32>(Parameters.size()),
            EngineMemberObjectFlags,
            FUNC_Event | FUNC_BlueprintEvent | AccessFlag,
            0,
            0};
}
