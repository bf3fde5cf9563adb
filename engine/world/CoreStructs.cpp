/*
 * Describes FVector to the reflection system as constant data, and turns that data into a script
 * struct when it is first asked for. The descriptor gathers the size, the alignment, the struct
 * operations and one property per axis. Get builds the struct once and afterwards hands out the
 * stored pointer.
 */
#include "world/CoreStructs.h"

#include "object/Registration.h"
#include "world/EnginePackage.h"

#include <cstddef>
#include <iterator>

namespace
{
constexpr EPropertyFlags ComponentFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic;

constexpr FFloatPropertyDescriptor ZProperty{
    {"Z", nullptr, ComponentFlags, EPropertyGenFlags::Float, RF_Public | RF_Transient | RF_MarkAsNative, 1},
    static_cast<int32>(offsetof(FVector, Z))};
constexpr FFloatPropertyDescriptor YProperty{
    {"Y", nullptr, ComponentFlags, EPropertyGenFlags::Float, RF_Public | RF_Transient | RF_MarkAsNative, 1},
    static_cast<int32>(offsetof(FVector, Y))};
constexpr FFloatPropertyDescriptor XProperty{
    {"X", nullptr, ComponentFlags, EPropertyGenFlags::Float, RF_Public | RF_Transient | RF_MarkAsNative, 1},
    static_cast<int32>(offsetof(FVector, X))};
constexpr const FPropertyDescriptor* VectorProperties[] = {&ZProperty, &YProperty, &XProperty};

constexpr FStructOps VectorOps = MakeStructOps<FVector>();
// The package is given as a function, because no package object exists yet when this constant is
// made. Size, alignment and property count are derived, so they follow a change to FVector or to
// the array.
constexpr FStructDescriptor VectorDescriptor{&AsDependency<&BuildEnginePackage>,
                                             "Vector",
                                             sizeof(FVector),
                                             alignof(FVector),
                                             VectorProperties,
                                             static_cast<int32>(std::size(VectorProperties)),
                                             RF_Public | RF_Transient | RF_MarkAsNative,
                                             &VectorOps};

UScriptStruct* VectorStruct = nullptr;
} // namespace

UScriptStruct* TBaseStructure<FVector>::Get()
{
    // Null means not built yet; later calls skip the build and share one struct.
    if (!VectorStruct)
    {
        BuildStructFromDescriptor(VectorStruct, VectorDescriptor);
    }
    return VectorStruct;
}
