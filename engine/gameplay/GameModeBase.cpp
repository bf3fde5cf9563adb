#include "gameplay/GameModeBase.h"

#include "gameplay/HUD.h"
#include "gameplay/Pawn.h"
#include "object/EngineMembers.h"
#include "world/EnginePackage.h"

#include <cstddef>

AGameModeBase::AGameModeBase() : AGameModeBase(FObjectInitializer::Get()) {}

AGameModeBase::AGameModeBase(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer)
{
    DefaultPawnClass = APawn::GetOrRegisterClass();
    HUDClass = AHUD::GetOrRegisterClass();
}

namespace
{
constexpr EPropertyFlags ClassDefaultFlags =
    CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_UObjectWrapper | CPF_NativeAccessSpecifierPublic;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr FClassPropertyDescriptor HUDClassProperty =
    EngineClassProperty("HUDClass", ClassDefaultFlags, offsetof(AGameModeBase, HUDClass), &AHUD::GetOrRegisterClass);
constexpr FClassPropertyDescriptor DefaultPawnClassProperty = EngineClassProperty(
    "DefaultPawnClass", ClassDefaultFlags, offsetof(AGameModeBase, DefaultPawnClass), &APawn::GetOrRegisterClass);
#pragma GCC diagnostic pop

constexpr const FPropertyDescriptor* GameModeProperties[] = {&HUDClassProperty, &DefaultPawnClassProperty};
// A game mode is made per level, never saved with it and never placed.
constexpr EClassFlags GameModeRegistrationFlags = CLASS_Intrinsic | CLASS_Transient;
constexpr EClassFlags GameModeDescriptorFlags = EngineClassDescriptorFlags | CLASS_NotPlaceable | CLASS_Transient;
static_assert(GameModeRegistrationFlags == 0x10000008 && GameModeDescriptorFlags == 0x009002A8);

} // namespace

IMPLEMENT_REFLECTED_CLASS(AGameModeBase, EngineClassPackage,
                          {.RegistrationFlags = GameModeRegistrationFlags,
                           .ConfigName = TEXT("Game"),
                           .DescriptorFlags = GameModeDescriptorFlags,
                           .Properties = GameModeProperties})
