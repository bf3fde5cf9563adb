#pragma once

#include "core/Log.h"
#include "object/Class.h"

#include <mutex>
#include <string>
#include <vector>

// Every line the log receives while the capture exists.
class FLogCapture final : public FLogListener
{
public:
    FLogCapture() { FLog::AddListener(this); }
    ~FLogCapture() override { FLog::RemoveListener(this); }

    void Receive(const FLogCategory&, ELogVerbosity Verbosity, const FString& Message) override
    {
        std::lock_guard Guard(Lock);
        Lines.push_back({Verbosity, Message.ToUtf8()});
    }

    // The number of lines at the verbosity that contain the text.
    int CountContaining(ELogVerbosity Verbosity, const std::string& Text) const
    {
        std::lock_guard Guard(Lock);
        int Count = 0;
        for (const FLine& Line : Lines)
        {
            Count += Line.Verbosity == Verbosity && Line.Text.find(Text) != std::string::npos;
        }
        return Count;
    }

private:
    struct FLine
    {
        ELogVerbosity Verbosity;
        std::string Text;
    };
    mutable std::mutex Lock;
    std::vector<FLine> Lines;
};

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

// The names of a structure's members, in list order.
std::vector<std::string> MemberNames(const UStruct* Struct);
