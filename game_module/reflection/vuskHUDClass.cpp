// Registration and reflection of AvuskHUD.
#include "reflection/vuskPackage.h"
#include "vuskHUD.h"

#include <iterator>

namespace
{
UClass* BuiltHUDClass = nullptr;

constexpr EClassFlags RegistrationFlags = CLASS_Intrinsic | CLASS_Transient | CLASS_Config;
constexpr EClassFlags DescriptorFlags = CLASS_HasInstancedReference | CLASS_NotPlaceable | CLASS_Native |
                                        CLASS_MatchedSerializers | CLASS_Transient | CLASS_Config;
static_assert(RegistrationFlags == 0x1000000C && DescriptorFlags == 0x008002AC);
static_assert((RegistrationFlags & ~CLASS_Intrinsic & ~DescriptorFlags) == 0);

constexpr FDependencyFunction Dependencies[] = {&AsDependency<&AHUD::BuildReflectedClass>,
                                                &AsDependency<&BuildScriptPackage>};
constexpr FClassDescriptor Descriptor{&AvuskHUD::GetOrRegisterClass,
                                      "Game",
                                      {false},
                                      Dependencies,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      static_cast<int32>(std::size(Dependencies)),
                                      0,
                                      0,
                                      0,
                                      DescriptorFlags};
} // namespace

constinit FClassRecord vuskHUDRecord{&AvuskHUD::GetOrRegisterClass,
                                     &GetScriptPackageName,
                                     sizeof(AvuskHUD),
                                     vuskReflectionChecks::Checksum("vuskHUD", sizeof(AvuskHUD), DescriptorFlags),
                                     nullptr,
                                     false};

// The first lookup registers the class; later ones return the cached class
// without calling here.
UClass* AvuskHUD::RegisterOnFirstCall()
{
    if (!RegisteredClass)
    {
        RegisterReflectedClass(GetScriptPackageName(), TEXT("vuskHUD"), RegisteredClass,
                               &AvuskHUD::RegisterNativeFunctions, sizeof(AvuskHUD), alignof(AvuskHUD),
                               RegistrationFlags, CASTCLASS_None, TEXT("Game"), &AvuskHUD::ConstructInPlace,
                               &NoVTableHelperObject, &AActor::AddReferencedObjects, &AHUD::GetOrRegisterClass,
                               &UObject::GetOrRegisterClass, false);
    }
    return RegisteredClass;
}

UClass* AvuskHUD::BuildReflectedClass()
{
    if (!BuiltHUDClass)
    {
        BuildClassFromDescriptor(BuiltHUDClass, Descriptor);
    }
    return BuiltHUDClass;
}

void AvuskHUD::ConstructInPlace(const FObjectInitializer& ObjectInitializer)
{
    ConstructDefaultInPlace<AvuskHUD>(ObjectInitializer);
}

void AvuskHUD::RegisterNativeFunctions() {}
