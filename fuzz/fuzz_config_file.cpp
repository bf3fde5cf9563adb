// Configuration text of any shape, as a whole file and as one struct value:
// malformed lines are reported and skipped, never a crash or a fatal stop.
#include "FuzzSupport.h"
#include "core/Config.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Every malformed line is reported; on the terminal that would be all the fuzzer does.
    LogConfig.Verbosity = ELogVerbosity::NoLogging;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    FConfigFile File;
    File.LoadFromString(TEXT("Fuzz.ini"), AsText(Data, Size));
    // Reading back walks what was kept.
    File.GetString(TEXT("/Script/Engine.CollisionProfile"), TEXT("Profiles"));
    File.GetBool(TEXT("Section"), TEXT("Key"));
    File.GetFloat(TEXT("Section"), TEXT("Key"));
    FString Error;
    FConfigStruct::Parse(FString(std::string_view(AsText(Data, Size))), Error);
    return 0;
}
