#include "gameplay/Pawn.h"

#include "object/EngineClass.h"
#include "world/EnginePackage.h"

APawn::APawn() : APawn(FObjectInitializer::Get()) {}

APawn::APawn(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer) {}

namespace
{
constexpr FClassDescriptor PawnDescriptor =
    MakeEngineClassDescriptor<APawn, &BuildEnginePackage>(EngineClassDescriptorFlags);
constexpr FEngineClassParams PawnParams{
    &GetEnginePackageName,      TEXT("APawn"), CLASS_Intrinsic, TEXT("Game"), &AActor::AddReferencedObjects,
    &AActor::GetOrRegisterClass};
} // namespace

IMPLEMENT_ENGINE_CLASS(APawn, PawnParams, PawnDescriptor)
