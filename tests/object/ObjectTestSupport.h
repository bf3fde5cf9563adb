#pragma once

#include "object/Class.h"
#include "support/LogCapture.h"

#include <string>
#include <vector>

// What the test environment saw while the start-up pass ran once for the
// whole test program.
struct FStartupRecord
{
    // Errors of the pass, bind-time reports included.
    std::vector<std::string> Errors;
    // Events of the probe classes, in the order they happened.
    std::vector<std::string> Events;
};
const FStartupRecord& GetStartupRecord();
void RecordStartupEvent(const std::string& Event);

inline std::string Utf8(const FString& Text)
{
    return Text.ToUtf8();
}
