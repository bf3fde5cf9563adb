// Input scripts of any shape: a fault is reported, never a crash, and a
// script that loads holds only events it can play.
#include "FuzzSupport.h"
#include "gameplay/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    FInputScript Script;
    if (!Script.LoadFromString(TEXT("Fuzz"), AsText(Data, Size)))
    {
        return 0;
    }
    uint64 Step = 0;
    for (const FInputScriptEvent& Event : Script.GetEvents())
    {
        const bool bKeyKnown = Event.Kind == FInputScriptEvent::EKind::Touch || Event.Key.IsValid();
        if (!bKeyKnown || Event.Step < Step || Event.Step > Script.GetLastStep())
        {
            __builtin_trap();
        }
        Step = Event.Step;
    }
    return 0;
}
