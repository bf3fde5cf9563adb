#pragma once

// Every line the log receives while a capture exists, for tests that check
// what was reported. Lines may come from any thread.
#include "core/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace VuskTest
{
class FLogCapture final : public FLogListener
{
public:
    struct FLine
    {
        const FLogCategory* Category;
        ELogVerbosity Verbosity;
        std::string Text;
    };

    // Lines of every category, or of that one only.
    FLogCapture() { FLog::AddListener(this); }
    explicit FLogCapture(const FLogCategory& OnlyCategory) : Only(&OnlyCategory) { FLog::AddListener(this); }
    ~FLogCapture() override { FLog::RemoveListener(this); }
    FLogCapture(const FLogCapture&) = delete;
    FLogCapture& operator=(const FLogCapture&) = delete;

    void Receive(const FLogCategory& Category, ELogVerbosity Verbosity, const FString& Message) override
    {
        if (Only && &Category != Only)
        {
            return;
        }
        std::lock_guard Guard(Lock);
        Lines.push_back({&Category, Verbosity, Message.ToUtf8()});
    }

    std::vector<FLine> GetLines() const
    {
        std::lock_guard Guard(Lock);
        return Lines;
    }

    // The text of each line at that verbosity or more severe, in order.
    std::vector<std::string> Texts(ELogVerbosity AtLeast = ELogVerbosity::VeryVerbose) const
    {
        std::lock_guard Guard(Lock);
        std::vector<std::string> Result;
        for (const FLine& Line : Lines)
        {
            if (Line.Verbosity <= AtLeast)
            {
                Result.push_back(Line.Text);
            }
        }
        return Result;
    }

    // The number of lines at exactly that verbosity that contain the text.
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
    const FLogCategory* Only = nullptr;
    mutable std::mutex Lock;
    std::vector<FLine> Lines;
};
} // namespace VuskTest
