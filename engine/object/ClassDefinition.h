#pragma once

// How a reflected class is declared: once in its header, once in its unit.
//
//     // CameraComponent.h: the class and its base.
//     class UCameraComponent : public USceneComponent
//     {
//         DECLARE_REFLECTED_CLASS(UCameraComponent, USceneComponent)
//     public:
//         UCameraComponent();
//         bool bUsePawnControlRotation = false;
//     };
//
//     // CameraComponent.cpp, at global scope: the package, and what the
//     // declaration cannot tell.
//     namespace
//     {
//     constexpr FBoolPropertyDescriptor UsePawnControlRotation = EngineBoolProperty(...);
//     constexpr const FPropertyDescriptor* CameraProperties[] = {&UsePawnControlRotation};
//     } // namespace
//     IMPLEMENT_REFLECTED_CLASS(UCameraComponent, EngineClassPackage,
//                               {.DescriptorFlags = EngineComponentDescriptorFlags, .Properties = CameraProperties})
//
// The rest follows from the type: the registered name is the C++ name without
// its one-letter prefix ("CameraComponent"); the base is the declared one;
// the collector callback is the AddReferencedObjects of the nearest class
// that declares one (the collector calls every base's callback as well, so a
// callback reports its own class's references only); size, alignment, the
// within class (Object), the constructor callback (the default constructor,
// run in place) and the descriptor's dependencies (the base's build, then the
// package's) come from the declaration.
//
// The package is an FClassPackage: CoreUObjectClassPackage
// (object/CoreUObjectPackage.h), EngineClassPackage (world/EnginePackage.h),
// the module's vuskClassPackage; a new package is its name function and its
// build function.
//
// The last argument is an FClassParams, written with designated initialisers
// in the order below; every field has a default, so {} declares a plain
// engine class:
//   RegistrationFlags     CLASS_Intrinsic  flags the class registers with
//   ConfigName            "Engine"         configuration name at registration
//   DescriptorFlags       CLASS_Native     flags its build adds
//   DescriptorConfigName  none             configuration name its build sets
//   Properties            none             member descriptors, last-declared first
//   FunctionLinks         none             (build function, name) per reflected function
//   NativeFunctions       none             (name, entry point) per native function
//   VersionChecksum       0                the record's checksum of the declaration
//
// IMPLEMENT_REFLECTED_CLASS also adds the class to the engine's compiled-in
// lists at static initialisation, so the start-up pass registers and builds
// it and makes its default object. DEFINE_REFLECTED_CLASS defines the same
// and adds nothing: it is for a package that adds its classes itself, in an
// order it fixes, by calling each one's AddCompiledInClass from one
// initialiser (the game module's package does).

#include "object/Class.h"
#include "object/ObjectInitializer.h"
#include "object/Registration.h"

#include <array>
#include <span>
#include <type_traits>

// A reflection package as its classes name it: its name, and the build that
// their descriptors depend on.
struct FClassPackage
{
    const TCHAR* (*Name)();
    UPackage* (*Build)();
};

// What a class states beyond its declaration.
struct FClassParams
{
    EClassFlags RegistrationFlags = CLASS_Intrinsic;
    const TCHAR* ConfigName = TEXT("Engine");
    EClassFlags DescriptorFlags = CLASS_Native;
    const char* DescriptorConfigName = nullptr;
    std::span<const FPropertyDescriptor* const> Properties = {};
    std::span<const FClassFunctionLink> FunctionLinks = {};
    std::span<const FNameNativePtrPair> NativeFunctions = {};
    uint32 VersionChecksum = 0;
};

// Specialised by DEFINE_REFLECTED_CLASS in the class's unit only.
template <class TClass>
struct TClassDefinition;

namespace Engine::Detail
{
// UObject's declared base is the object record, which is not reflected.
template <class TClass>
concept CHasReflectedSuper = !std::is_same_v<TClass, typename TClass::Super> && requires
{
    TClass::Super::GetOrRegisterClass();
};
} // namespace Engine::Detail

// The operations of a class, worked out from its type and its definition.
template <class TClass>
class TReflectedClass
{
    using FDefinition = TClassDefinition<TClass>;
    static constexpr const FClassParams& Params = FDefinition::Params;
    static constexpr FClassPackage Package = FDefinition::Package;

public:
    static constexpr const TCHAR* NameWithPrefix = FDefinition::NameWithPrefix;

    // In static storage, complete before any code runs.
    static inline constinit FClassRecord Record{&TClass::GetOrRegisterClass, Package.Name, sizeof(TClass),
                                                Params.VersionChecksum,      nullptr,      false};

    static UClass* Register(UClass*& RegisteredClass)
    {
        if (!RegisteredClass)
        {
            RegisterReflectedClass(
                Package.Name(), NameWithPrefix + 1, RegisteredClass, &TClass::RegisterNativeFunctions,
                static_cast<uint32>(sizeof(TClass)), static_cast<uint32>(alignof(TClass)), Params.RegistrationFlags,
                CASTCLASS_None, Params.ConfigName, &TClass::ConstructInPlace, &NoVTableHelperObject,
                &TClass::AddReferencedObjects, SuperClassLookup(), &UObject::GetOrRegisterClass, false);
        }
        return RegisteredClass;
    }

    static UClass* Build()
    {
        if (!BuiltClass)
        {
            BuildClassFromDescriptor(BuiltClass, Descriptor);
        }
        return BuiltClass;
    }

    static void RegisterNativeFunctions()
    {
        if constexpr (!Params.NativeFunctions.empty())
        {
            RegisterNativeFunctionTable(TClass::GetOrRegisterClass(), Params.NativeFunctions.data(),
                                        static_cast<int32>(Params.NativeFunctions.size()));
        }
    }

    static void AddCompiledIn()
    {
        AddClassRecord(Record, NameWithPrefix, Record.ClassSize, Record.VersionChecksum);
        AddDeferredConstruction(&TClass::BuildReflectedClass, &TClass::GetOrRegisterClass, NameWithPrefix,
                                Package.Name(), false, nullptr, nullptr);
    }

private:
    static constexpr FClassLookup SuperClassLookup()
    {
        if constexpr (Engine::Detail::CHasReflectedSuper<TClass>)
        {
            return &TClass::Super::GetOrRegisterClass;
        }
        return nullptr;
    }

    static constexpr auto MakeDependencies()
    {
        if constexpr (Engine::Detail::CHasReflectedSuper<TClass>)
        {
            return std::array<FDependencyFunction, 2>{&AsDependency<&TClass::Super::BuildReflectedClass>,
                                                      &AsDependency<Package.Build>};
        }
        else
        {
            return std::array<FDependencyFunction, 1>{&AsDependency<Package.Build>};
        }
    }

    static constexpr auto Dependencies = MakeDependencies();
    static constexpr FClassDescriptor Descriptor{&TClass::GetOrRegisterClass,
                                                 Params.DescriptorConfigName,
                                                 {false},
                                                 Dependencies.data(),
                                                 Params.FunctionLinks.data(),
                                                 Params.Properties.data(),
                                                 nullptr,
                                                 static_cast<int32>(Dependencies.size()),
                                                 static_cast<int32>(Params.FunctionLinks.size()),
                                                 static_cast<int32>(Params.Properties.size()),
                                                 0,
                                                 Params.DescriptorFlags};

    static inline UClass* BuiltClass = nullptr;
};

// Adds the class to the compiled-in lists from a static initialiser.
template <class TClass>
struct TCompiledInClass
{
    TCompiledInClass() { TClass::AddCompiledInClass(); }
};

#define DEFINE_REFLECTED_CLASS(TClass, ClassPackage, ...) \
    template <> \
    struct TClassDefinition<TClass> \
    { \
        static constexpr const TCHAR* NameWithPrefix = TEXT(#TClass); \
        static constexpr FClassPackage Package = ClassPackage; \
        static constexpr FClassParams Params = __VA_ARGS__; \
    }; \
    UClass* TClass::RegisterOnFirstCall() \
    { \
        return TReflectedClass<TClass>::Register(RegisteredClass); \
    } \
    UClass* TClass::BuildReflectedClass() \
    { \
        return TReflectedClass<TClass>::Build(); \
    } \
    void TClass::ConstructInPlace(const FObjectInitializer& ObjectInitializer) \
    { \
        ConstructDefaultInPlace<TClass>(ObjectInitializer); \
    } \
    void TClass::RegisterNativeFunctions() \
    { \
        TReflectedClass<TClass>::RegisterNativeFunctions(); \
    } \
    void TClass::AddCompiledInClass() \
    { \
        TReflectedClass<TClass>::AddCompiledIn(); \
    }

#define IMPLEMENT_REFLECTED_CLASS(TClass, ClassPackage, ...) \
    DEFINE_REFLECTED_CLASS(TClass, ClassPackage, __VA_ARGS__) \
    static const TCompiledInClass<TClass> TClass##CompiledIn;
