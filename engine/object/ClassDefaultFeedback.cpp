/*
 * Holds one process-wide feedback context, created on first use, and drains its warnings and
 * errors into a single log warning.
 */
#include "object/ClassDefaultFeedback.h"

#include "core/FeedbackContext.h"
#include "object/ObjectLog.h"

FFeedbackContext& GetClassDefaultFeedback()
{
    // Never destroyed: a static destructor may still construct an object.
    static FFeedbackContext* const Context = new FFeedbackContext(LogObject);
    return *Context;
}

void ShowClassDefaultWarningsAndErrors()
{
    const std::vector<FFeedbackContext::FEntry> Gathered = GetClassDefaultFeedback().TakeWarningsAndErrors();
    if (Gathered.empty())
    {
        return;
    }
    FString Texts;
    for (const FFeedbackContext::FEntry& Entry : Gathered)
    {
        Texts += Entry.Text;
        // Texts such as the failed-lookup report already end in a newline; adding one only where
        // it is missing avoids blank lines and guarantees the final character dropped below is a
        // newline.
        if (!Entry.Text.EndsWith(FString(TEXT("\n"))))
        {
            Texts += TEXT('\n');
        }
    }
    FString Message = FString(TEXT("Default Property warnings and errors:\n")) + Texts;
    UE_LOG(LogObject, Warning, TEXT("%s"), *Message.Left(Message.Len() - 1));
}
