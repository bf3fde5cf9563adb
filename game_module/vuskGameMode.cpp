#include "vuskGameMode.h"

#include "object/ObjectInitializer.h"

AvuskGameMode::AvuskGameMode() : AGameModeBase(FObjectInitializer::Get()) {}
