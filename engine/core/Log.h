#pragma once

#include "core/String.h"

enum class ELogVerbosity : uint8
{
    NoLogging,
    Fatal,
    Error,
    Warning,
    Display,
    Log,
    Verbose,
    VeryVerbose,
};

const TCHAR* ToString(ELogVerbosity Verbosity);

struct FLogCategory
{
    const char* Name;
    ELogVerbosity Verbosity;
};

#define DECLARE_LOG_CATEGORY_EXTERN(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
    inline constexpr ELogVerbosity CategoryName##_DefaultVerbosity = ELogVerbosity::DefaultVerbosity; \
    extern FLogCategory CategoryName
// clang-format off
#define DEFINE_LOG_CATEGORY(CategoryName) FLogCategory CategoryName{#CategoryName, CategoryName##_DefaultVerbosity}
// clang-format on

// The format is always a literal of the code; outside text (paths, names)
// goes in as an argument so that a '%' in it comes out as it stands. The ""
// pasted after it makes anything but a string literal fail to compile.
#define UE_LOG(Category, VerbosityName, Format, ...) \
    FLog::Write(Category, ELogVerbosity::VerbosityName, Format "" __VA_OPT__(, ) __VA_ARGS__)

// Something that wants to see every log line (tests, the play report).
class FLogListener
{
public:
    virtual ~FLogListener() = default;
    virtual void Receive(const FLogCategory& Category, ELogVerbosity Verbosity, const FString& Message) = 0;
};

class FLog
{
public:
    static void Write(const FLogCategory& Category, ELogVerbosity Verbosity, const TCHAR* Format, ...);
    static void WriteLine(const FLogCategory& Category, ELogVerbosity Verbosity, const FString& Message,
                          bool bToTerminal = true);

    // Lines written before the file is opened are kept and go into it first,
    // so nothing from start-up is lost. A file that cannot be opened, or
    // later written, is named with the system's reason in an error line, and
    // the log goes on on standard error: false then.
    static bool OpenFile(const FString& Path);
    static void CloseFile();
    static FString GetFilePath();
    static void Flush();
    // Lines less important than this still go to the file and the
    // listeners, not to the terminal (every line does until this is set).
    static void SetTerminalVerbosity(ELogVerbosity Verbosity);

    static void AddListener(FLogListener* Listener);
    static void RemoveListener(FLogListener* Listener);
};

// The platform's debugger output, which is standard error on this host: the
// text as it stands, with no category or time and no line end of its own.
// It takes the log's lock, so it never splits a line the log is writing.
void LowLevelOutputDebugString(const FString& Text);

DECLARE_LOG_CATEGORY_EXTERN(LogCore, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogInit, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogModuleManager, Log, All);
