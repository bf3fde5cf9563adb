/*
 * Brings a player into a level: Login spawns the controller, PostLogin gives it a HUD class and
 * then a pawn, and StartPlay sets the world going. The steps share no state beyond the three class
 * members, which the constructor fills with engine defaults and which are read when each step
 * runs. RestartPlayer does the main work, choosing a start, spawning a pawn if needed and joining
 * it to the controller. Apart from a failed Login, which returns null, problems are logged and the
 * player goes on without a pawn or from the world origin.
 */
#include "gameplay/GameModeBase.h"

#include "gameplay/HUD.h"
#include "gameplay/Pawn.h"
#include "gameplay/PlayerController.h"
#include "gameplay/PlayerStart.h"
#include "object/EngineMembers.h"
#include "world/EnginePackage.h"
#include "world/World.h"

#include <cstddef>

DEFINE_LOG_CATEGORY(LogGameMode);

AGameModeBase::AGameModeBase() : AGameModeBase(FObjectInitializer::Get()) {}

AGameModeBase::AGameModeBase(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer)
{
    // Defaults for a plain game mode; a derived constructor runs after this one and can replace
    // them.
    DefaultPawnClass = APawn::GetOrRegisterClass();
    HUDClass = AHUD::GetOrRegisterClass();
    PlayerControllerClass = APlayerController::GetOrRegisterClass();
}

void AGameModeBase::InitGame(const FString& MapName)
{
    UE_LOG(LogGameMode, Log, TEXT("%s starts %s"), *GetClass()->GetName(), *MapName);
}

APlayerController* AGameModeBase::Login(FString& OutErrorMessage)
{
    UWorld* const World = GetWorld();
    UClass* const Class = PlayerControllerClass.Get();
    APlayerController* const NewPlayer =
        World && Class ? World->SpawnActor<APlayerController>(Class, FVector::ZeroVector, FRotator::ZeroRotator)
                       : nullptr;
    if (!NewPlayer)
    {
        // A missing class is named in the message; a missing world or a refused spawn gets the
        // bare text.
        OutErrorMessage = FString::Printf(TEXT("Failed to spawn player controller%s"),
                                          Class ? TEXT("") : TEXT(": the game mode names no player controller class"));
        return nullptr;
    }
    // Marked local before it is returned, so PostLogin's HUD and pawn steps work on a controller
    // that already counts as local.
    NewPlayer->SetLocalPlayerController(true);
    return NewPlayer;
}

// The HUD class is handed over before the pawn is spawned and possessed; overrides of the two
// steps can rely on that order.
void AGameModeBase::PostLogin(APlayerController* NewPlayer)
{
    InitializeHUDForPlayer(NewPlayer);
    HandleStartingNewPlayer(NewPlayer);
}

void AGameModeBase::InitializeHUDForPlayer(APlayerController* NewPlayer)
{
    NewPlayer->ClientSetHUD(HUDClass);
}

void AGameModeBase::HandleStartingNewPlayer(APlayerController* NewPlayer)
{
    RestartPlayer(NewPlayer);
}

// A hook for choosing a pawn class per player; here the controller makes no difference. Null makes
// RestartPlayer warn and stop.
UClass* AGameModeBase::GetDefaultPawnClassForController(AController* InController)
{
    (void)InController;
    return DefaultPawnClass;
}

AActor* AGameModeBase::ChoosePlayerStart(AController* Player)
{
    (void)Player;
    const UWorld* const World = GetWorld();
    if (!World)
    {
        return nullptr;
    }
    for (AActor* const Actor : World->GetActors())
    {
        // A start being destroyed can still be in the actor list, so it is passed over.
        if (Actor && Actor->IsA<APlayerStart>() && !Actor->IsActorBeingDestroyed())
        {
            return Actor;
        }
    }
    return nullptr;
}

void AGameModeBase::RestartPlayer(AController* NewPlayer)
{
    if (!NewPlayer || NewPlayer->IsActorBeingDestroyed())
    {
        return;
    }
    APawn* Pawn = NewPlayer->GetPawn();
    // Looked up only when a pawn must be spawned, so a player that already has one gets past the
    // check below even with no default class set.
    UClass* const PawnClass = Pawn ? nullptr : GetDefaultPawnClassForController(NewPlayer);
    if (!Pawn && !PawnClass)
    {
        UE_LOG(LogGameMode, Warning, TEXT("%s has no default pawn class: %s starts without a pawn"),
               *GetClass()->GetName(), *NewPlayer->GetName());
        return;
    }
    FVector Location = FVector::ZeroVector;
    FRotator StartRotation = FRotator::ZeroRotator;
    if (const AActor* const StartSpot = ChoosePlayerStart(NewPlayer))
    {
        Location = StartSpot->GetActorLocation();
        StartRotation = StartSpot->GetActorRotation();
    }
    else
    {
        UE_LOG(LogGameMode, Warning, TEXT("The level has no player start: %s starts at the world origin"),
               *NewPlayer->GetName());
    }
    if (!Pawn)
    {
        Pawn = SpawnDefaultPawnAt(PawnClass, Location, StartRotation);
        if (!Pawn)
        {
            UE_LOG(LogGameMode, Warning, TEXT("The spawn of %s was refused: %s starts without a pawn"),
                   *PawnClass->GetName(), *NewPlayer->GetName());
            return;
        }
    }
    // Possess sets the control rotation to the pawn's, so the start's view has to be applied
    // afterwards or its pitch would be lost. A start with pitch -10, yaw 90 and roll 5 asks for a
    // pawn facing (0, 90, 0) and then sets the view to (-10, 90, 0). For a pawn the player already
    // had, Possess returns at once: the pawn is not moved to the start, and just the view turns.
    NewPlayer->Possess(Pawn);
    // The view takes the start's pitch as well; it never rolls.
    StartRotation.Roll = 0.f;
    NewPlayer->SetControlRotation(StartRotation);
}

APawn* AGameModeBase::SpawnDefaultPawnAt(UClass* PawnClass, const FVector& Location, const FRotator& StartRotation)
{
    // A pawn stands upright: it takes only the start's yaw.
    const FRotator Facing(0.f, StartRotation.Yaw, 0.f);
    return GetWorld()->SpawnActor<APawn>(PawnClass, Location, Facing);
}

void AGameModeBase::StartPlay()
{
    if (UWorld* const World = GetWorld())
    {
        World->BeginPlay();
    }
}
namespace
{
constexpr EPropertyFlags ClassDefaultFlags =
    CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_UObjectWrapper | CPF_NativeAccessSpecifierPublic;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// The offset tells reflection where the member lies. The address of the class getter is stored
// instead of a class, which keeps the descriptor a compile-time constant.
constexpr FClassPropertyDescriptor HUDClassProperty =
    EngineClassProperty("HUDClass", ClassDefaultFlags, offsetof(AGameModeBase, HUDClass), &AHUD::GetOrRegisterClass);
constexpr FClassPropertyDescriptor DefaultPawnClassProperty = EngineClassProperty(
    "DefaultPawnClass", ClassDefaultFlags, offsetof(AGameModeBase, DefaultPawnClass), &APawn::GetOrRegisterClass);
#pragma GCC diagnostic pop

// PlayerControllerClass is not in this list, so reflection does not see it as a property of this
// class.
constexpr const FPropertyDescriptor* GameModeProperties[] = {&HUDClassProperty, &DefaultPawnClassProperty};
// A game mode is made per level, never saved with it and never placed.
constexpr EClassFlags GameModeRegistrationFlags = CLASS_Intrinsic | CLASS_Transient;
constexpr EClassFlags GameModeDescriptorFlags = EngineClassDescriptorFlags | CLASS_NotPlaceable | CLASS_Transient;
// Pins the combined bits, so that a change in either set stops the build here instead of quietly
// altering how the class is registered.
static_assert(GameModeRegistrationFlags == 0x10000008 && GameModeDescriptorFlags == 0x009002A8);

} // namespace

IMPLEMENT_REFLECTED_CLASS(AGameModeBase, EngineClassPackage,
                          {.RegistrationFlags = GameModeRegistrationFlags,
                           .ConfigName = TEXT("Game"),
                           .DescriptorFlags = GameModeDescriptorFlags,
                           .Properties = GameModeProperties})
