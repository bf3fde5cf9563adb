// Feeds arbitrary bytes to the configuration reader: once as a whole file and
// once as a struct value. Not part of the CMake build; from the tree's root:
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -DVUSK_SYSTEM_ALLOCATOR=1 -Iengine engine/core/Config.cpp engine/core/ConfigValue.cpp engine/core/String.cpp engine/core/StringFormat.cpp engine/core/Log.cpp engine/core/Fatal.cpp tests/fuzz/fuzz_config.cpp -linih -o build/fuzz_config && build/fuzz_config -max_len=4096
#include "core/Config.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    // Every malformed line would otherwise print, and pile up in the log's
    // backlog, since no log file is ever opened here.
    LogConfig.Verbosity = ELogVerbosity::NoLogging;

    const std::string Text(reinterpret_cast<const char*>(Data), Size);
    FConfigFile Config;
    Config.LoadFromString(TEXT("fuzz.ini"), Text);

    FString Error;
    FConfigStruct::Parse(FString(std::string_view(Text)), Error);
    return 0;
}
