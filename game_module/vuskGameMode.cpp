#include "vuskGameMode.h"

#include "object/ObjectInitializer.h"
#include "vuskFinders.h"
#include "vuskHUD.h"

AvuskGameMode::AvuskGameMode() : AGameModeBase(FObjectInitializer::Get())
{
    static FClassFinder<APawn> DefaultPawnClassFinder(
        TEXT("/Game/Human/FirstPersonCPP/Blueprints/FirstPersonCharacter_C.FirstPersonCharacter_C_C"));
    // Empty when the lookup failed: the base's default pawn is not kept.
    DefaultPawnClass = DefaultPawnClassFinder.FoundClass;
    HUDClass = AvuskHUD::GetOrRegisterClass();
}
