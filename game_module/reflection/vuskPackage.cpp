// The reflection package "/Script/vusk", and the one static initialiser
// that hands the engine the module's four classes, in their order.
#include "reflection/vuskPackage.h"

#include "vuskCharacter.h"
#include "vuskGameMode.h"
#include "vuskHUD.h"
#include "vuskProjectile.h"

namespace
{
UPackage* ScriptPackage = nullptr;

// The package's declarations, as the checksums see them.
struct FDeclaredClass
{
    const char* Name;
    SIZE_T Size;
    SIZE_T Alignment;
};

constexpr FDeclaredClass DeclaredClasses[] = {
    {"vuskCharacter", sizeof(AvuskCharacter), alignof(AvuskCharacter)},
    {"vuskGameMode", sizeof(AvuskGameMode), alignof(AvuskGameMode)},
    {"vuskHUD", sizeof(AvuskHUD), alignof(AvuskHUD)},
    {"vuskProjectile", sizeof(AvuskProjectile), alignof(AvuskProjectile)},
};

constexpr uint32 DeclarationsChecksum()
{
    FDescriptorChecksum Hash;
    for (const FDeclaredClass& Class : DeclaredClasses)
    {
        Hash.Add(Class.Name).Add(static_cast<uint64>(Class.Size)).Add(static_cast<uint64>(Class.Alignment));
    }
    return Hash.Get();
}

constexpr uint32 BodyChecksum()
{
    return FDescriptorChecksum()
        .Add("/Script/vusk")
        .Add(static_cast<uint64>(PKG_CompiledIn))
        .Add(static_cast<uint64>(DeclarationsChecksum()))
        .Get();
}

constexpr FPackageDescriptor PackageDescriptor{"/Script/vusk", nullptr,        0,
                                               PKG_CompiledIn, BodyChecksum(), DeclarationsChecksum()};
static_assert(PackageDescriptor.PackageFlags == 0x10);

// One initialiser makes the four pairs, so their order is this list's, not
// the order in which the units happen to be linked.
const struct FCompiledInClasses
{
    FCompiledInClasses()
    {
        AvuskCharacter::AddCompiledInClass();
        AvuskGameMode::AddCompiledInClass();
        AvuskHUD::AddCompiledInClass();
        AvuskProjectile::AddCompiledInClass();
    }
} CompiledInClasses;
} // namespace

const TCHAR* GetScriptPackageName()
{
    return TEXT("/Script/vusk");
}

UPackage* BuildScriptPackage()
{
    if (!ScriptPackage)
    {
        BuildPackageFromDescriptor(ScriptPackage, PackageDescriptor);
    }
    return ScriptPackage;
}

const FPackageDescriptor& GetScriptPackageDescriptor()
{
    return PackageDescriptor;
}
