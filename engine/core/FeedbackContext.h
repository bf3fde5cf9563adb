#pragma once

#include "core/Log.h"

#include <mutex>
#include <vector>

// Where a long piece of work reports what goes wrong while it runs: every
// text goes to the log at its verbosity as it comes, and the warnings and
// errors are also kept, so that the work can show them together when it ends.
class FFeedbackContext
{
public:
    struct FEntry
    {
        ELogVerbosity Verbosity;
        FString Text;
    };

    explicit FFeedbackContext(const FLogCategory& InCategory) : Category(InCategory) {}
    FFeedbackContext(const FFeedbackContext&) = delete;
    FFeedbackContext& operator=(const FFeedbackContext&) = delete;

    // May be called from any thread. A text that ends its line keeps its line
    // end in the lists; the log, which ends every line itself, gets it without.
    void Log(ELogVerbosity Verbosity, const FString& Text);

    // The errors kept so far, in the order they came.
    std::vector<FString> GetErrors() const;
    // Hands over the warnings and errors kept so far, in the order they came,
    // and starts empty again.
    std::vector<FEntry> TakeWarningsAndErrors();

private:
    const FLogCategory& Category;
    mutable std::mutex Lock;
    std::vector<FEntry> WarningsAndErrors;
};
