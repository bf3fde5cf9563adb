/*
 * Turns constant descriptors into live classes, functions, packages and structs. Each builder
 * takes the caller's pointer by reference and returns early once the work is done, so it can be
 * called from several places. A class's dependencies and the outer of a function or struct are
 * built first and may lead back to the same builder. For that reason each builder stores its
 * result before it starts on members or, for a package, on dependencies. Members are made kind by
 * kind, put in front of the owner's list and then linked.
 */
#include "core/Fatal.h"
#include "object/Function.h"
#include "object/Package.h"
#include "object/Property.h"
#include "object/Registration.h"
#include "object/RegistrationDetail.h"
#include "object/ScriptStruct.h"
#include "object/UObjectGlobals.h"

using namespace Engine::Detail;

namespace
{
template <class TProperty, class... TArgs>
UProperty* MakeProperty(UStruct* Owner, const FPropertyDescriptor& Descriptor, TArgs&&... Args)
{
    return ConstructEngineObject<TProperty>(TProperty::GetOrRegisterClass(), Owner, FName(Descriptor.Name),
                                            Descriptor.ObjectFlags, Descriptor.PropertyFlags,
                                            std::forward<TArgs>(Args)...);
}

UProperty* MakePropertyOfKind(UStruct* Owner, const FPropertyDescriptor& Descriptor)
{
    const FName RepNotify(Descriptor.RepNotifyFunction);
    const int32 ArrayDim = Descriptor.ArrayDim;
    // KindOf drops modifiers such as NativeBool, so Bool with NativeBool still reaches the Bool
    // case. Each cast below relies on Kind naming the descriptor's real type.
    switch (KindOf(Descriptor.Kind))
    {
    case EPropertyGenFlags::Float:
    {
        const auto& Float = static_cast<const FFloatPropertyDescriptor&>(Descriptor);
        return MakeProperty<UFloatProperty>(Owner, Descriptor, Float.Offset, ArrayDim, RepNotify);
    }
    case EPropertyGenFlags::Int:
    {
        const auto& Int = static_cast<const FIntPropertyDescriptor&>(Descriptor);
        return MakeProperty<UIntProperty>(Owner, Descriptor, Int.Offset, ArrayDim, RepNotify);
    }
    case EPropertyGenFlags::Bool:
    {
        const auto& Bool = static_cast<const FBoolPropertyDescriptor&>(Descriptor);
        // Compared with the whole mask, so every bit of NativeBool must be set.
        const bool bNativeBool = (Descriptor.Kind & EPropertyGenFlags::NativeBool) == EPropertyGenFlags::NativeBool;
        UProperty* const Property =
            MakeProperty<UBoolProperty>(Owner, Descriptor, ArrayDim, RepNotify, Bool.ElementSize, bNativeBool);
        // A bool descriptor holds no offset; the property is given the owner's size and the setter
        // instead.
        static_cast<UBoolProperty*>(Property)->ProbeLayout(Bool.SizeOfOuter, Bool.SetBit);
        return Property;
    }
    case EPropertyGenFlags::Object:
    {
        const auto& Object = static_cast<const FObjectPropertyDescriptor&>(Descriptor);
        return MakeProperty<UObjectProperty>(Owner, Descriptor, Object.Offset, ArrayDim, RepNotify,
                                             Object.ClassFunction());
    }
    case EPropertyGenFlags::Class:
    {
        const auto& Class = static_cast<const FClassPropertyDescriptor&>(Descriptor);
        return MakeProperty<UClassProperty>(Owner, Descriptor, Class.Offset, ArrayDim, RepNotify,
                                            Class.MetaClassFunction(), Class.ClassFunction());
    }
    case EPropertyGenFlags::Struct:
    {
        const auto& Struct = static_cast<const FStructPropertyDescriptor&>(Descriptor);
        return MakeProperty<UStructProperty>(Owner, Descriptor, Struct.Offset, ArrayDim, RepNotify,
                                             Struct.StructFunction());
    }
    default:
        LowLevelFatalError(TEXT("Member %s of %s has an unknown kind %u"), *FName(Descriptor.Name).ToString(),
                           *Owner->GetName(), static_cast<uint32>(Descriptor.Kind));
    }
}

// Each new member goes in front: the lists hold the last-declared first.
void BuildProperties(UStruct* Owner, const FPropertyDescriptor* const* Descriptors, int32 Count)
{
    // Descriptors listed C, B, A give the list C, then B C, then A B C, which is declaration
    // order.
    for (int32 Index = 0; Index < Count; ++Index)
    {
        Owner->AddMemberInFront(MakePropertyOfKind(Owner, *Descriptors[Index]));
    }
}

void CallDependencies(const FDependencyFunction* Dependencies, int32 Count)
{
    for (int32 Index = 0; Index < Count; ++Index)
    {
        Dependencies[Index]();
    }
}

FString FromUtf8(const char* Text)
{
    // A string_view may not be built from a null pointer, so null text becomes an empty string.
    return FString(std::string_view(Text ? Text : ""));
}
} // namespace

void BuildClassFromDescriptor(UClass*& OutClass, const FClassDescriptor& Descriptor)
{
    if (OutClass && OutClass->HasAnyClassFlags(CLASS_Constructed))
    {
        return;
    }
    CallDependencies(Descriptor.Dependencies, Descriptor.NumDependencies);
    UClass* const NewClass = Descriptor.ClassFunction();
    OutClass = NewClass;
    // The dependencies may already have built this class: its package stores itself, then calls
    // its own dependencies, and if this class is among them that inner call runs to the end. Going
    // on here would add the members a second time.
    if (NewClass->HasAnyClassFlags(CLASS_Constructed))
    {
        return;
    }
    CompletePendingRegistration(NewClass);

    // The flags given at registration stay: the class ends with the union.
    if (const UClass* const SuperClass = NewClass->GetSuperClass())
    {
        // Inherited flags are copied once, so the base must have its final flags by now; listing
        // the base's build among the dependencies sees to that.
        NewClass->ClassFlags |= SuperClass->ClassFlags & CLASS_Inherit;
    }
    // Set before the members are built: a property whose class function leads back here then finds
    // the class constructed and returns at the first test.
    NewClass->ClassFlags |= Descriptor.ClassFlags | CLASS_Constructed;

    for (int32 Index = 0; Index < Descriptor.NumFunctionLinks; ++Index)
    {
        const FClassFunctionLink& Link = Descriptor.FunctionLinks[Index];
        UFunction* const Function = Link.BuildFunction();
        NewClass->AddMemberInFront(Function);
        NewClass->AddFunctionToFunctionMap(Function, FName(Link.Name));
    }
    // Functions went in front first, so the properties end up ahead of them in the member list.
    BuildProperties(NewClass, Descriptor.Properties, Descriptor.NumProperties);
    if (Descriptor.ConfigName)
    {
        NewClass->ClassConfigName = FName(Descriptor.ConfigName);
    }
    if (Descriptor.NumInterfaces > 0)
    {
        LowLevelFatalError(TEXT("Class %s implements interfaces, which this engine does not have"),
                           *NewClass->GetName());
    }
    NewClass->Link();
}

void BuildFunctionFromDescriptor(UFunction*& OutFunction, const FFunctionDescriptor& Descriptor)
{
    if (OutFunction)
    {
        return;
    }
    UObject* const Outer = Descriptor.OuterFunction ? Descriptor.OuterFunction() : nullptr;
    UFunction* const SuperFunction = Descriptor.SuperFunction ? Descriptor.SuperFunction() : nullptr;
    // Building the outer class runs its function links, which may have made this function
    // meanwhile; a second one must not be constructed.
    if (OutFunction)
    {
        return;
    }
    UFunction* const NewFunction = ConstructEngineObject<UFunction>(
        UFunction::GetOrRegisterClass(), Outer, FName(Descriptor.Name), Descriptor.ObjectFlags,
        Descriptor.FunctionFlags, static_cast<int32>(Descriptor.StructureSize), Descriptor.RPCId,
        Descriptor.RPCResponseId);
    OutFunction = NewFunction;
    if (SuperFunction)
    {
        NewFunction->SetSuperStruct(SuperFunction);
    }
    BuildProperties(NewFunction, Descriptor.Parameters, Descriptor.NumParameters);
    // Looks in the owner class's native-function table, which must hold the entry by now if the
    // function is native.
    NewFunction->Bind();
    NewFunction->Link();
}

void BuildPackageFromDescriptor(UPackage*& OutPackage, const FPackageDescriptor& Descriptor)
{
    if (OutPackage)
    {
        return;
    }
    UPackage* const Package = CreateScriptPackage(FromUtf8(Descriptor.Name));
    // Stored before the dependencies run, because they may ask for this same package and must get
    // it rather than make another.
    OutPackage = Package;
    Package->SetPackageFlags(Descriptor.PackageFlags);
    Package->Guid = {Descriptor.BodyChecksum, Descriptor.DeclarationsChecksum, 0, 0};
    CallDependencies(Descriptor.Dependencies, Descriptor.NumDependencies);
}

void BuildStructFromDescriptor(UScriptStruct*& OutStruct, const FStructDescriptor& Descriptor)
{
    if (OutStruct)
    {
        return;
    }
    // Called without a null test, so a struct descriptor must name an outer function, unlike a
    // function descriptor.
    UObject* const Outer = Descriptor.OuterFunction();
    if (OutStruct)
    {
        return;
    }
    UScriptStruct* const NewStruct = ConstructEngineObject<UScriptStruct>(
        UScriptStruct::GetOrRegisterClass(), Outer, FName(Descriptor.Name), Descriptor.ObjectFlags, *Descriptor.Ops);
    // Rooted, so that a collection keeps the struct even when no object refers to it.
    NewStruct->AddToRoot();
    OutStruct = NewStruct;
    NewStruct->SetLayout(static_cast<int32>(Descriptor.Size), static_cast<int32>(Descriptor.Alignment));
    BuildProperties(NewStruct, Descriptor.Properties, Descriptor.NumProperties);
    NewStruct->Link();
}
