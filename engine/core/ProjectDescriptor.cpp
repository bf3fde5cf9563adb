/*
 * Turns the project's JSON descriptor into a list of module names and loads those modules. Load
 * checks the opened file's kind and size, reads it within a limit and hands the text to Read,
 * which parses it and fills Modules. LoadProjectModules then goes through that list in order, so
 * it needs a descriptor that was read successfully. Each stage stops at its first fault and
 * returns false with a text for the caller.
 */
#include "core/ProjectDescriptor.h"

#include "core/Log.h"
#include "core/ModuleManager.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>

namespace
{
// What the descriptor's place holds instead of a regular file.
const TCHAR* DescribeNonRegular(mode_t Mode)
{
    if (S_ISDIR(Mode))
    {
        return TEXT("a directory");
    }
    if (S_ISFIFO(Mode))
    {
        return TEXT("a FIFO");
    }
    if (S_ISCHR(Mode) || S_ISBLK(Mode))
    {
        return TEXT("a device");
    }
    if (S_ISSOCK(Mode))
    {
        return TEXT("a socket");
    }
    return TEXT("not a regular file");
}

// Owns one descriptor and closes it on every way out of Load. Copying is deleted because two
// owners would close the same number twice.
class FOpenFile
{
public:
    explicit FOpenFile(int InDescriptor) : Descriptor(InDescriptor) {}
    ~FOpenFile()
    {
        // A failed open gives -1, which must not be closed.
        if (Descriptor >= 0)
        {
            close(Descriptor);
        }
    }
    FOpenFile(const FOpenFile&) = delete;
    FOpenFile& operator=(const FOpenFile&) = delete;

    int Get() const { return Descriptor; }

private:
    int Descriptor;
};

// Reads File to its end, but never more than Limit bytes, into Text. Returns
// 0, or the errno of the read that failed.
int ReadAtMost(int File, size_t Limit, std::string& Text)
{
    // The buffer takes its full size first so that read can write straight into it; the resize at
    // the end cuts it to the bytes that arrived.
    Text.assign(Limit, '\0');
    size_t Filled = 0;
    while (Filled < Limit)
    {
        const ssize_t Count = read(File, Text.data() + Filled, Limit - Filled);
        // A signal interrupted the read before any data came: nothing is lost, so it is tried
        // again.
        if (Count < 0 && errno == EINTR)
        {
            continue;
        }
        if (Count < 0)
        {
            return errno;
        }
        if (Count == 0)
        {
            break;
        }
        // A read may return fewer bytes than asked, so the next one goes on behind them until the
        // end of the file or the limit.
        Filled += static_cast<size_t>(Count);
    }
    Text.resize(Filled);
    return 0;
}
} // namespace

bool FProjectDescriptor::Load(const FString& FilePath, FString& Error)
{
    // Returns false so that a caller can set Error and leave in one statement.
    const auto Fail = [&](const FString& Fault) {
        Error = FString::Printf(TEXT("%s: %s"), *FilePath, *Fault);
        return false;
    };
    // Opened without waiting, so that a FIFO in the descriptor's place is
    // refused below instead of holding start-up until someone writes to it;
    // the kind and size are asked of what was opened, not of the name.
    const FOpenFile File(open(FilePath.ToUtf8().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (File.Get() < 0)
    {
        return Fail(TEXT("cannot open the project descriptor: ") + Engine::Detail::SystemErrorText(errno));
    }
    struct stat Status;
    if (fstat(File.Get(), &Status) != 0)
    {
        return Fail(TEXT("cannot read the project descriptor: ") + Engine::Detail::SystemErrorText(errno));
    }
    if (!S_ISREG(Status.st_mode))
    {
        return Fail(
            FString::Printf(TEXT("the project descriptor is %s, not a file"), DescribeNonRegular(Status.st_mode)));
    }
    const auto TooLarge = [&] {
        return Fail(FString::Printf(TEXT("the project descriptor is larger than %lld bytes"),
                                    static_cast<long long>(MaxFileSize)));
    };
    // Refuses a file already known to be too large before any buffer is made for it.
    if (Status.st_size > MaxFileSize)
    {
        return TooLarge();
    }
    // One byte more than the limit tells a file that grew since it was asked.
    std::string Text;
    if (const int ReadError = ReadAtMost(File.Get(), static_cast<size_t>(MaxFileSize) + 1, Text))
    {
        return Fail(TEXT("cannot read the project descriptor: ") + Engine::Detail::SystemErrorText(ReadError));
    }
    // The limit is 1048576 bytes and up to 1048577 are asked for: a file of exactly the limit
    // passes, and one extra byte is enough to refuse it.
    if (Text.size() > static_cast<size_t>(MaxFileSize))
    {
        return TooLarge();
    }
    return Read(FilePath, Text, Error);
}

// Works on the text alone; FilePath only labels the messages.
bool FProjectDescriptor::Read(const FString& FilePath, const std::string& Text, FString& Error)
{
    const auto Fail = [&](const std::string& Fault) {
        Error = FString::Printf(TEXT("%s: %s"), *FilePath, *FString(std::string_view(Fault)));
        return false;
    };
    nlohmann::json Root;
    try
    {
        Root = nlohmann::json::parse(Text);
    }
    // Not only syntax: a number too large for any type is refused as well.
    catch (const nlohmann::json::exception& Exception)
    {
        return Fail(Exception.what());
    }
    // The order matters: the root must be known to be an object before a field is looked up in it,
    // and the field must exist before its type is asked.
    if (!Root.is_object() || !Root.contains("Modules") || !Root["Modules"].is_array())
    {
        return Fail("field 'Modules' must be an array of modules");
    }
    // Cleared only once the outer shape is right, so a fault up to here leaves the earlier list
    // alone. A bad entry further down leaves the names read before it in Modules, so the list
    // counts only when this returns true.
    Modules.clear();
    std::unordered_set<FName> Listed;
    for (size_t Index = 0; Index < Root["Modules"].size(); ++Index)
    {
        const nlohmann::json& Module = Root["Modules"][Index];
        if (!Module.is_object() || !Module.contains("Name") || !Module["Name"].is_string() ||
            Module["Name"].get<std::string>().empty())
        {
            // The index is the entry's place in the file, counted from 0 and including repeated
            // entries.
            return Fail("Modules[" + std::to_string(Index) + "]: field 'Name' must be a non-empty string");
        }
        const FString Name(std::string_view(Module["Name"].get<std::string>()));
        // The insert both tests and records the name; FName's own equality decides what counts as
        // a repeat.
        if (!Listed.insert(FName(Name)).second)
        {
            UE_LOG(LogInit, Warning, TEXT("%s: Modules[%d]: module '%s' is listed more than once; it is loaded once"),
                   *FilePath, static_cast<int32>(Index), *Name);
            continue;
        }
        Modules.push_back(FName(Name));
    }
    // An empty array ends here too: a project without modules is valid.
    return true;
}

bool Engine::Detail::LoadProjectModules(const FProjectDescriptor& Descriptor, FString& Failure)
{
    for (const FName& ModuleName : Descriptor.Modules)
    {
        IModuleInterface* Module = nullptr;
        const FString Name = ModuleName.ToString();
        switch (FModuleManager::Get().LoadModuleWithFailureReason(ModuleName, Module))
        {
        case EModuleLoadResult::NotFound:
            UE_LOG(LogModuleManager, Error,
                   TEXT("The game module '%s' could not be found. Please ensure that this module exists and that it is "
                        "compiled."),
                   *Name);
            Failure = FString::Printf(TEXT("module '%s' was not found"), *Name);
            // The modules after this one are not tried, and those loaded before it are not
            // unloaded here.
            return false;
        case EModuleLoadResult::FailedToInitialize:
            UE_LOG(LogModuleManager, Error,
                   TEXT("The game module '%s' could not be successfully initialized after it was loaded."), *Name);
            Failure = FString::Printf(TEXT("module '%s' did not initialise"), *Name);
            return false;
        case EModuleLoadResult::Success:
        {
            // Asked only for the log line; the status does not affect the result.
            FModuleStatus Status;
            FModuleManager::Get().QueryModule(ModuleName, Status);
            UE_LOG(LogModuleManager, Display, TEXT("Loaded module %s (game module: %s)"), *Name,
                   Status.bIsGameModule ? TEXT("yes") : TEXT("no"));
            break;
        }
        }
    }
    return true;
}
