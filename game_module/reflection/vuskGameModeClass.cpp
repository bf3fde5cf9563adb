// Registration and reflection of AvuskGameMode.
#include "reflection/vuskPackage.h"
#include "vuskGameMode.h"

#include <iterator>

namespace
{
UClass* BuiltGameModeClass = nullptr;

constexpr EClassFlags RegistrationFlags = CLASS_Intrinsic | CLASS_Transient;
constexpr EClassFlags DescriptorFlags = CLASS_HasInstancedReference | CLASS_MinimalAPI | CLASS_NotPlaceable |
                                        CLASS_Native | CLASS_MatchedSerializers | CLASS_Transient;
static_assert(RegistrationFlags == 0x10000008 && DescriptorFlags == 0x008802A8);
static_assert((RegistrationFlags & ~CLASS_Intrinsic & ~DescriptorFlags) == 0);

constexpr FDependencyFunction Dependencies[] = {&AsDependency<&AGameModeBase::BuildReflectedClass>,
                                                &AsDependency<&BuildScriptPackage>};
// No configuration name: the class keeps the one it registered with.
constexpr FClassDescriptor Descriptor{&AvuskGameMode::GetOrRegisterClass,
                                      nullptr,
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

constinit FClassRecord vuskGameModeRecord{
    &AvuskGameMode::GetOrRegisterClass,
    &GetScriptPackageName,
    sizeof(AvuskGameMode),
    vuskReflectionChecks::Checksum("vuskGameMode", sizeof(AvuskGameMode), DescriptorFlags),
    nullptr,
    false};

// The first lookup registers the class; later ones return the cached class
// without calling here.
UClass* AvuskGameMode::RegisterOnFirstCall()
{
    if (!RegisteredClass)
    {
        RegisterReflectedClass(GetScriptPackageName(), TEXT("vuskGameMode"), RegisteredClass,
                               &AvuskGameMode::RegisterNativeFunctions, sizeof(AvuskGameMode), alignof(AvuskGameMode),
                               RegistrationFlags, CASTCLASS_None, TEXT("Game"), &AvuskGameMode::ConstructInPlace,
                               &NoVTableHelperObject, &AActor::AddReferencedObjects, &AGameModeBase::GetOrRegisterClass,
                               &UObject::GetOrRegisterClass, false);
    }
    return RegisteredClass;
}

UClass* AvuskGameMode::BuildReflectedClass()
{
    if (!BuiltGameModeClass)
    {
        BuildClassFromDescriptor(BuiltGameModeClass, Descriptor);
    }
    return BuiltGameModeClass;
}

void AvuskGameMode::ConstructInPlace(const FObjectInitializer& ObjectInitializer)
{
    ConstructDefaultInPlace<AvuskGameMode>(ObjectInitializer);
}

void AvuskGameMode::RegisterNativeFunctions() {}
