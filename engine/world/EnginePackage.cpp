/*
 * Creates the engine's script package on first request and keeps it for later calls; its name
 * appears here twice and must match.
 */
#include "world/EnginePackage.h"

#include "object/Registration.h"

namespace
{
constexpr FPackageDescriptor EnginePackageDescriptor{"/Script/Engine", nullptr, 0, PKG_CompiledIn, 0, 0};
UPackage* EnginePackage = nullptr;
} // namespace

const TCHAR* GetEnginePackageName()
{
    return TEXT("/Script/Engine");
}

UPackage* BuildEnginePackage()
{
    if (!EnginePackage)
    {
        BuildPackageFromDescriptor(EnginePackage, EnginePackageDescriptor);
    }
    return EnginePackage;
}
