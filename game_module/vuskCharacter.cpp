#include "vuskCharacter.h"

#include "object/ObjectInitializer.h"

AvuskCharacter::AvuskCharacter() : ACharacter(FObjectInitializer::Get()) {}
