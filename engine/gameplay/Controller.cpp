/*
 * Links a controller to the pawn it controls and keeps both sides informed. Possess and UnPossess
 * decide whether anything changes, then hand over to OnPossess and OnUnPossess, which set the Pawn
 * pointer and notify the pawn. Old links are broken before the new one is made, first this
 * controller's and then the one the new pawn had.
 */
#include "gameplay/Controller.h"

#include "gameplay/Pawn.h"
#include "object/EngineMembers.h"
#include "world/EnginePackage.h"

#include <cstddef>

AController::AController() : AController(FObjectInitializer::Get()) {}

AController::AController(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer) {}

void AController::Possess(APawn* InPawn)
{
    if (InPawn == Pawn)
    {
        return;
    }
    UnPossess();
    // Tested after the release: null, or a pawn being destroyed, still costs the controller its
    // old pawn and leaves it with none.
    if (!InPawn || InPawn->IsActorBeingDestroyed())
    {
        return;
    }
    if (AController* const Previous = InPawn->GetController())
    {
        Previous->UnPossess();
    }
    OnPossess(InPawn);
}

void AController::UnPossess()
{
    if (Pawn)
    {
        OnUnPossess();
    }
}

void AController::OnPossess(APawn* InPawn)
{
    Pawn = InPawn;
    Pawn->PossessedBy(this);
    SetControlRotation(Pawn->GetActorRotation());
}

void AController::OnUnPossess()
{
    // Cleared before the pawn is told, so that code run by UnPossessed already finds the
    // controller without a pawn.
    APawn* const Old = Pawn;
    Pawn = nullptr;
    Old->UnPossessed();
}

void AController::SetControlRotation(const FRotator& NewRotation)
{
    ControlRotation = NewRotation;
}

namespace
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr FObjectPropertyDescriptor PawnProperty = EngineObjectProperty(
    "Pawn", CPF_NativeAccessSpecifierPublic, offsetof(AController, Pawn), &APawn::GetOrRegisterClass);
#pragma GCC diagnostic pop
constexpr const FPropertyDescriptor* ControllerProperties[] = {&PawnProperty};
} // namespace

IMPLEMENT_REFLECTED_CLASS(AController, EngineClassPackage,
                          {.ConfigName = TEXT("Game"),
                           .DescriptorFlags = EngineClassDescriptorFlags,
                           .Properties = ControllerProperties})
