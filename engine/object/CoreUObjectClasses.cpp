// The object model's own classes, registered and built like every other.
#include "object/CoreUObjectPackage.h"
#include "object/EngineClass.h"
#include "object/Function.h"
#include "object/GCObject.h"
#include "object/Package.h"
#include "object/Property.h"
#include "object/ScriptStruct.h"

namespace
{
constexpr EClassFlags CoreDescriptorFlags = CLASS_Native | CLASS_RequiredAPI | CLASS_MatchedSerializers;

constexpr FEngineClassParams CoreClass(const TCHAR* NameWithPrefix, FClassAddReferencedObjects AddReferencedObjects,
                                       FClassLookup SuperClassLookup)
{
    return {&GetCoreUObjectPackageName, NameWithPrefix,  CLASS_Intrinsic, TEXT("Engine"),
            AddReferencedObjects,       SuperClassLookup};
}

template <class T>
constexpr FDependencyFunction CoreDependencies[] = {&AsDependency<&T::Super::BuildReflectedClass>,
                                                    &AsDependency<&BuildCoreUObjectPackage>};

template <class T>
constexpr FClassDescriptor CoreDescriptor{
    &T::GetOrRegisterClass, nullptr, {false}, CoreDependencies<T>, nullptr, nullptr, nullptr, 2, 0, 0, 0,
    CoreDescriptorFlags};

constexpr FDependencyFunction ObjectDependencies[] = {&AsDependency<&BuildCoreUObjectPackage>};
constexpr FClassDescriptor ObjectDescriptor{
    &UObject::GetOrRegisterClass, nullptr, {false}, ObjectDependencies, nullptr, nullptr, nullptr, 1, 0, 0, 0,
    CoreDescriptorFlags};

constexpr FEngineClassParams ObjectParams = CoreClass(TEXT("UObject"), &UObject::AddReferencedObjects, nullptr);
constexpr FEngineClassParams FieldParams =
    CoreClass(TEXT("UField"), &UField::AddReferencedObjects, &UObject::GetOrRegisterClass);
constexpr FEngineClassParams StructParams =
    CoreClass(TEXT("UStruct"), &UStruct::AddReferencedObjects, &UField::GetOrRegisterClass);
constexpr FEngineClassParams ClassParams =
    CoreClass(TEXT("UClass"), &UClass::AddReferencedObjects, &UStruct::GetOrRegisterClass);
constexpr FEngineClassParams FunctionParams =
    CoreClass(TEXT("UFunction"), &UFunction::AddReferencedObjects, &UStruct::GetOrRegisterClass);
constexpr FEngineClassParams ScriptStructParams =
    CoreClass(TEXT("UScriptStruct"), &UScriptStruct::AddReferencedObjects, &UStruct::GetOrRegisterClass);
constexpr FEngineClassParams PackageParams =
    CoreClass(TEXT("UPackage"), &UPackage::AddReferencedObjects, &UObject::GetOrRegisterClass);
constexpr FEngineClassParams PropertyParams =
    CoreClass(TEXT("UProperty"), &UProperty::AddReferencedObjects, &UField::GetOrRegisterClass);
constexpr FEngineClassParams FloatPropertyParams =
    CoreClass(TEXT("UFloatProperty"), &UFloatProperty::AddReferencedObjects, &UProperty::GetOrRegisterClass);
constexpr FEngineClassParams BoolPropertyParams =
    CoreClass(TEXT("UBoolProperty"), &UBoolProperty::AddReferencedObjects, &UProperty::GetOrRegisterClass);
constexpr FEngineClassParams ObjectPropertyParams =
    CoreClass(TEXT("UObjectProperty"), &UObjectProperty::AddReferencedObjects, &UProperty::GetOrRegisterClass);
constexpr FEngineClassParams ClassPropertyParams =
    CoreClass(TEXT("UClassProperty"), &UClassProperty::AddReferencedObjects, &UObjectProperty::GetOrRegisterClass);
constexpr FEngineClassParams StructPropertyParams =
    CoreClass(TEXT("UStructProperty"), &UStructProperty::AddReferencedObjects, &UProperty::GetOrRegisterClass);
constexpr FEngineClassParams GCObjectReferencerParams =
    CoreClass(TEXT("UGCObjectReferencer"), &UGCObjectReferencer::AddReferencedObjects, &UObject::GetOrRegisterClass);

constexpr FPackageDescriptor CoreUObjectPackageDescriptor{"/Script/CoreUObject", nullptr, 0, PKG_CompiledIn, 0, 0};
UPackage* CoreUObjectPackage = nullptr;
} // namespace

const TCHAR* GetCoreUObjectPackageName()
{
    return TEXT("/Script/CoreUObject");
}

UPackage* BuildCoreUObjectPackage()
{
    if (!CoreUObjectPackage)
    {
        BuildPackageFromDescriptor(CoreUObjectPackage, CoreUObjectPackageDescriptor);
    }
    return CoreUObjectPackage;
}

IMPLEMENT_ENGINE_CLASS(UObject, ObjectParams, ObjectDescriptor)
IMPLEMENT_ENGINE_CLASS(UField, FieldParams, CoreDescriptor<UField>)
IMPLEMENT_ENGINE_CLASS(UStruct, StructParams, CoreDescriptor<UStruct>)
IMPLEMENT_ENGINE_CLASS(UClass, ClassParams, CoreDescriptor<UClass>)
IMPLEMENT_ENGINE_CLASS(UFunction, FunctionParams, CoreDescriptor<UFunction>)
IMPLEMENT_ENGINE_CLASS(UScriptStruct, ScriptStructParams, CoreDescriptor<UScriptStruct>)
IMPLEMENT_ENGINE_CLASS(UPackage, PackageParams, CoreDescriptor<UPackage>)
IMPLEMENT_ENGINE_CLASS(UProperty, PropertyParams, CoreDescriptor<UProperty>)
IMPLEMENT_ENGINE_CLASS(UFloatProperty, FloatPropertyParams, CoreDescriptor<UFloatProperty>)
IMPLEMENT_ENGINE_CLASS(UBoolProperty, BoolPropertyParams, CoreDescriptor<UBoolProperty>)
IMPLEMENT_ENGINE_CLASS(UObjectProperty, ObjectPropertyParams, CoreDescriptor<UObjectProperty>)
IMPLEMENT_ENGINE_CLASS(UClassProperty, ClassPropertyParams, CoreDescriptor<UClassProperty>)
IMPLEMENT_ENGINE_CLASS(UStructProperty, StructPropertyParams, CoreDescriptor<UStructProperty>)
IMPLEMENT_ENGINE_CLASS(UGCObjectReferencer, GCObjectReferencerParams, CoreDescriptor<UGCObjectReferencer>)
