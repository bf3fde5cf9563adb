/*
 * Draws a player's HUD by raising a script event with the canvas size. PostRender checks that
 * drawing is wanted, DrawHUD reads the size and ReceiveDrawHUD looks for an implementation of the
 * event to run. The rest describes that event and the class to reflection. The event's function
 * object is shared by both halves: it is registered with the class, and it is also what
 * ReceiveDrawHUD compares against to recognise an event without a body.
 */
#include "gameplay/HUD.h"

#include "gameplay/Canvas.h"
#include "object/EngineMembers.h"
#include "object/Function.h"
#include "world/EnginePackage.h"

#include <cstddef>
#include <iterator>

AHUD::AHUD() : AHUD(FObjectInitializer::Get()) {}

AHUD::AHUD(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer) {}

void AHUD::PostRender()
{
    // Debug info takes the place of the normal HUD: while bShowDebugInfo is set, nothing is drawn
    // from here even if bShowHUD is on.
    if (Canvas && bShowHUD && !bShowDebugInfo)
    {
        DrawHUD();
    }
}

void AHUD::DrawHUD()
{
    if (Canvas)
    {
        ReceiveDrawHUD(Canvas->SizeX, Canvas->SizeY);
    }
}

void AHUD::ReceiveDrawHUD(int32 SizeX, int32 SizeY)
{
    static const FName EventName(TEXT("ReceiveDrawHUD"));
    // The base declares the event without a body: a class that gives it one
    // has a function of its own under the event's name, found first.
    if (UFunction* const Event = FindFunction(EventName); Event && Event != BuildReceiveDrawHUDFunction())
    {
        // The event receives its arguments as one block, read by the offsets in the parameter
        // descriptors below; a 1920 by 1080 canvas arrives as {1920, 1080}.
        FReceiveDrawHUDParms Parms{SizeX, SizeY};
        ProcessEvent(Event, &Parms);
    }
}

namespace
{
// A HUD is made per player, never saved or placed, and reads configuration.
constexpr EClassFlags HUDRegistrationFlags = CLASS_Intrinsic | CLASS_Transient | CLASS_Config;
constexpr EClassFlags HUDDescriptorFlags =
    EngineClassDescriptorFlags | CLASS_NotPlaceable | CLASS_Transient | CLASS_Config;
// Guards the exact flag bits: a change in either set fails the build.
static_assert(HUDRegistrationFlags == 0x1000000C && HUDDescriptorFlags == 0x009002AC);

constexpr FIntPropertyDescriptor SizeXParm =
    EngineIntProperty("SizeX", CPF_Parm, offsetof(FReceiveDrawHUDParms, SizeX));
constexpr FIntPropertyDescriptor SizeYParm =
    EngineIntProperty("SizeY", CPF_Parm, offsetof(FReceiveDrawHUDParms, SizeY));
constexpr const FPropertyDescriptor* ReceiveDrawHUDParms[] = {&SizeYParm, &SizeXParm};

// Block size, offsets and parameter count all derive from FReceiveDrawHUDParms and the array
// above. A further parameter needs a field in the struct, a descriptor and an entry in that array.
constexpr FFunctionDescriptor ReceiveDrawHUDDescriptor{&AsDependency<&AHUD::BuildReflectedClass>,
                                                       nullptr,
                                                       "ReceiveDrawHUD",
                                                       nullptr,
                                                       nullptr,
                                                       sizeof(FReceiveDrawHUDParms),
                                                       ReceiveDrawHUDParms,
                                                       static_cast<int32>(std::size(ReceiveDrawHUDParms)),
                                                       EngineMemberObjectFlags,
                                                       FUNC_Event | FUNC_Public | FUNC_BlueprintEvent,
                                                       0,
                                                       0};
// Null until the first build, then kept, so that later calls return the same object and the
// pointer comparison in ReceiveDrawHUD holds.
UFunction* ReceiveDrawHUDFunction = nullptr;

constexpr FClassFunctionLink HUDFunctionLinks[] = {{&AHUD::BuildReceiveDrawHUDFunction, "ReceiveDrawHUD"}};
} // namespace

// Serves both the class's function link and ReceiveDrawHUD, whichever asks first.
UFunction* AHUD::BuildReceiveDrawHUDFunction()
{
    if (!ReceiveDrawHUDFunction)
    {
        BuildFunctionFromDescriptor(ReceiveDrawHUDFunction, ReceiveDrawHUDDescriptor);
    }
    return ReceiveDrawHUDFunction;
}

IMPLEMENT_REFLECTED_CLASS(AHUD, EngineClassPackage,
                          {.RegistrationFlags = HUDRegistrationFlags,
                           .ConfigName = TEXT("Game"),
                           .DescriptorFlags = HUDDescriptorFlags,
                           .FunctionLinks = HUDFunctionLinks})
