// Input configurations of any shape: a faulty mapping is reported and left
// out, never a crash.
#include "FuzzSupport.h"
#include "core/Config.h"
#include "gameplay/InputConfig.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    LogConfig.Verbosity = ELogVerbosity::NoLogging;
    LogInput.Verbosity = ELogVerbosity::NoLogging;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    FConfigFile File;
    File.LoadFromString(TEXT("Fuzz.ini"), AsText(Data, Size));
    const FInputConfig Config = FInputConfig::Read(File);
    for (const FInputAxisKeyMapping& Mapping : Config.AxisMappings)
    {
        if (!Mapping.Key.IsValid())
        {
            __builtin_trap();
        }
    }
    return 0;
}
