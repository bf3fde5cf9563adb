#include "vuskHUD.h"

#include "object/ObjectInitializer.h"

AvuskHUD::AvuskHUD() : AHUD(FObjectInitializer::Get()) {}

void AvuskHUD::DrawHUD()
{
    Super::DrawHUD();
}
