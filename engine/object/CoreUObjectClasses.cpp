// The object model's own classes, registered and built like every other.
#include "object/BlueprintGeneratedClass.h"
#include "object/CoreUObjectPackage.h"
#include "object/Function.h"
#include "object/GCObject.h"
#include "object/Package.h"
#include "object/Property.h"
#include "object/ScriptStruct.h"

namespace
{
// Shared by every registration below, so a flag added here reaches all of those classes; the
// parameters not named keep their defaults.
constexpr FClassParams CoreClassParams{.DescriptorFlags = CLASS_Native | CLASS_RequiredAPI | CLASS_MatchedSerializers};

// No dependencies are listed, so building the package builds no class by itself, and with both
// checksums zero its Guid comes out as four zeros.
constexpr FPackageDescriptor CoreUObjectPackageDescriptor{"/Script/CoreUObject", nullptr, 0, PKG_CompiledIn, 0, 0};
// Filled in through the reference that BuildPackageFromDescriptor takes; null means not built yet.
UPackage* CoreUObjectPackage = nullptr;
} // namespace

const TCHAR* GetCoreUObjectPackageName()
{
    // Must spell the same name as the descriptor above: CoreUObjectClassPackage pairs this
    // function with the builder, which creates the package from the descriptor's text.
    return TEXT("/Script/CoreUObject");
}

UPackage* BuildCoreUObjectPackage()
{
    // BuildPackageFromDescriptor makes the same test itself, so this one merely spares later calls
    // the trip; the package is made once and then handed out again.
    if (!CoreUObjectPackage)
    {
        BuildPackageFromDescriptor(CoreUObjectPackage, CoreUObjectPackageDescriptor);
    }
    return CoreUObjectPackage;
}

// Every class of the object model registers alike and reads the engine's
// configuration.
IMPLEMENT_REFLECTED_CLASS(UObject, CoreUObjectClassPackage, CoreClassParams)
IMPLEMENT_REFLECTED_CLASS(UField, CoreUObjectClassPackage, CoreClassParams)
IMPLEMENT_REFLECTED_CLASS(UStruct, CoreUObjectClassPackage, CoreClassParams)
IMPLEMENT_REFLECTED_CLASS(UClass, CoreUObjectClassPackage, CoreClassParams)
IMPLEMENT_REFLECTED_CLASS(UBlueprintGeneratedClass, CoreUObjectClassPackage, CoreClassParams)
IMPLEMENT_REFLECTED_CLASS(UFunction, CoreUObjectClassPackage, CoreClassParams)
IMPLEMENT_REFLECTED_CLASS(UScriptStruct, CoreUObjectClassPackage, CoreClassParams)
IMPLEMENT_REFLECTED_CLASS(UPackage, CoreUObjectClassPackage, CoreClassParams)
IMPLEMENT_REFLECTED_CLASS(UProperty, CoreUObjectClassPackage, CoreClassParams)
IMPLEMENT_REFLECTED_CLASS(UFloatProperty, CoreUObjectClassPackage, CoreClassParams)
IMPLEMENT_REFLECTED_CLASS(UIntProperty, CoreUObjectClassPackage, CoreClassParams)
IMPLEMENT_REFLECTED_CLASS(UBoolProperty, CoreUObjectClassPackage, CoreClassParams)
IMPLEMENT_REFLECTED_CLASS(UObjectProperty, CoreUObjectClassPackage, CoreClassParams)
IMPLEMENT_REFLECTED_CLASS(UClassProperty, CoreUObjectClassPackage, CoreClassParams)
IMPLEMENT_REFLECTED_CLASS(UStructProperty, CoreUObjectClassPackage, CoreClassParams)
IMPLEMENT_REFLECTED_CLASS(UGCObjectReferencer, CoreUObjectClassPackage, CoreClassParams)
