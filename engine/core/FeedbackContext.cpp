/*
 * Sends reports to the log and keeps copies of warnings and errors under a lock until they are
 * taken.
 */
#include "core/FeedbackContext.h"

#include <utility>

namespace
{
FString WithoutLineEnd(const FString& Text)
{
    std::u16string_view View = Text.View();
    if (View.ends_with(u'\n'))
    {
        View.remove_suffix(1);
    }
    return FString(View);
}
} // namespace

void FFeedbackContext::Log(ELogVerbosity Verbosity, const FString& Text)
{
    if (Verbosity == ELogVerbosity::Error || Verbosity == ELogVerbosity::Warning)
    {
        // The guard ends before the log call, so a log listener may call back into this context.
        std::lock_guard Guard(Lock);
        WarningsAndErrors.push_back({Verbosity, Text});
    }
    FLog::WriteLine(Category, Verbosity, WithoutLineEnd(Text));
}

std::vector<FString> FFeedbackContext::GetErrors() const
{
    std::lock_guard Guard(Lock);
    std::vector<FString> Errors;
    for (const FEntry& Entry : WarningsAndErrors)
    {
        if (Entry.Verbosity == ELogVerbosity::Error)
        {
            Errors.push_back(Entry.Text);
        }
    }
    return Errors;
}

std::vector<FFeedbackContext::FEntry> FFeedbackContext::TakeWarningsAndErrors()
{
    std::lock_guard Guard(Lock);
    // Taking and emptying under one lock means no entry is lost or handed over twice.
    return std::exchange(WarningsAndErrors, {});
}
