/*
 * Builds the reflected struct for hit records once, on first request, and then reuses it. Its
 * property list is empty, so reflection knows the record's size and operations but not its
 * members.
 */
#include "world/HitResult.h"

#include "object/Registration.h"
#include "world/EnginePackage.h"

namespace
{
constexpr FStructOps HitResultOps = MakeStructOps<FHitResult>();
constexpr FStructDescriptor HitResultDescriptor{
    &AsDependency<&BuildEnginePackage>,         "HitResult",  sizeof(FHitResult), alignof(FHitResult), nullptr, 0,
    RF_Public | RF_Transient | RF_MarkAsNative, &HitResultOps};

UScriptStruct* HitResultStruct = nullptr;
} // namespace

UScriptStruct* TBaseStructure<FHitResult>::Get()
{
    if (!HitResultStruct)
    {
        BuildStructFromDescriptor(HitResultStruct, HitResultDescriptor);
    }
    return HitResultStruct;
}
