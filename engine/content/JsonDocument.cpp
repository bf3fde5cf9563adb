/*
 * Parses a content file's text into a JSON tree and, in the same pass, maps each field's path to a
 * line number. The parser pulls characters through a counting iterator and reports events to a
 * recorder, and both work on one shared read position, so an event's line is the number of breaks
 * read so far plus one. The recorder keeps a stack of open objects and arrays to build the paths.
 * Faults leave as a thrown FContentFault, so a constructed document has been parsed to its end.
 */
#include "content/JsonDocument.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>
#include <vector>

using namespace Engine::Detail;

namespace
{
// nlohmann-json keeps no positions in what it parses, but its lexer reads
// its input one character at a time through the iterator it is given: this
// one counts the line breaks read so far.
struct FReadPosition
{
    int32 LineBreaks = 0;
    char Last = 0;
};

// The parser works on its own copies of the iterator, so the counts sit behind a pointer that the
// copies share. Advancing a copy moves those counts, which stay right because the text is walked
// once.
class FCountingIterator
{
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    FCountingIterator() = default;
    FCountingIterator(const char* InAt, FReadPosition* InPosition) : At(InAt), Position(InPosition) {}

    reference operator*() const { return *At; }
    FCountingIterator& operator++()
    {
        // Taken before At moves on: a character counts as read once the iterator has passed it.
        Position->Last = *At;
        Position->LineBreaks += *At == '\n';
        ++At;
        return *this;
    }
    FCountingIterator operator++(int)
    {
        FCountingIterator Before = *this;
        ++*this;
        return Before;
    }
    bool operator==(const FCountingIterator& Other) const { return At == Other.At; }

private:
    const char* At = nullptr;
    FReadPosition* Position = nullptr;
};

// Follows the parse's events to give every field its path and its line.
class FLineRecorder
{
public:
    FLineRecorder(const FJsonDocument& InDocument, std::unordered_map<std::string, int32>& InLines)
        : Document(InDocument), Lines(InLines)
    {}

    FReadPosition Position;

    bool OnEvent(FJson::parse_event_t Event, const FJson& Parsed)
    {
        switch (Event)
        {
        case FJson::parse_event_t::key: OnKey(Parsed.get_ref<const std::string&>()); break;
        case FJson::parse_event_t::object_start: Enter(false); break;
        case FJson::parse_event_t::array_start: Enter(true); break;
        case FJson::parse_event_t::object_end:
        case FJson::parse_event_t::array_end: Frames.pop_back(); break;
        case FJson::parse_event_t::value: EnterValue(Parsed.is_number()); break;
        }
        // False would make the parser drop the value from the tree.
        return true;
    }

private:
    static constexpr int32 MaxDepth = 64;

    // NextIndex serves arrays; Keys and KeyPath serve objects, KeyPath being the path of the key
    // read last, which the value after it takes.
    struct FFrame
    {
        bool bArray;
        std::string Path;
        size_t NextIndex = 0;
        std::unordered_set<std::string> Keys;
        std::string KeyPath;
    };

    // A number has ended when the lexer has read the character after it.
    int32 LineNow(bool bReadPastTheValue) const
    {
        return 1 + Position.LineBreaks - (bReadPastTheValue && Position.Last == '\n');
    }

    // Content nests a few levels; a path per field of a file nested without
    // end would cost its depth squared.
    void Enter(bool bArray)
    {
        std::string Path = EnterValue(false);
        // The new container is not on the stack yet, so 64 may be open at once and the 65th fails.
        if (static_cast<int32>(Frames.size()) >= MaxDepth)
        {
            Document.Fail(LineNow(false), Path,
                          FString::Printf(TEXT("nests more than %d objects and arrays deep"), MaxDepth));
        }
        Frames.push_back({bArray, std::move(Path), 0, {}, {}});
    }

    void OnKey(const std::string& Key)
    {
        FFrame& Object = Frames.back();
        Object.KeyPath = FJsonDocument::MemberPath(Object.Path, Key);
        // The parser itself accepts a repeated key and would keep a single value for it, so the
        // repeat has to be caught here, while both are still seen.
        if (!Object.Keys.insert(Key).second)
        {
            Document.Fail(LineNow(false), Object.KeyPath, FString(TEXT("is given twice")));
        }
        Lines[Object.KeyPath] = LineNow(false);
    }

    std::string EnterValue(bool bNumber)
    {
        if (Frames.empty())
        {
            Lines[std::string()] = LineNow(bNumber);
            return std::string();
        }
        FFrame& Container = Frames.back();
        if (!Container.bArray)
        {
            // OnKey has already recorded the key's line; recording again would move the field to
            // its value's line when the two differ.
            return Container.KeyPath;
        }
        std::string Path = FJsonDocument::ElementPath(Container.Path, Container.NextIndex++);
        Lines[Path] = LineNow(bNumber);
        return Path;
    }

    const FJsonDocument& Document;
    std::unordered_map<std::string, int32>& Lines;
    std::vector<FFrame> Frames;
};

// nlohmann-json's message without its own prefix ("[json.exception...]
// parse error at line 3, column 5: "), which names no file.
FString ParseErrorText(const char* What)
{
    const std::string_view Text(What);
    // A message without a column, such as the one for a number out of range, is kept whole.
    const size_t Column = Text.find("column ");
    const size_t Colon = Column == std::string_view::npos ? Column : Text.find(": ", Column);
    return FString(Colon == std::string_view::npos ? Text : Text.substr(Colon + 2));
}

int32 LineOfOffset(std::string_view Text, size_t Offset)
{
    // The character at Offset is left out of the count, so stopping on a line break reports the
    // line which that break ends. The clamp covers an error at the end of the text.
    const auto End = Text.begin() + static_cast<std::ptrdiff_t>(std::min(Offset, Text.size()));
    return 1 + static_cast<int32>(std::count(Text.begin(), End, '\n'));
}
} // namespace

FJsonDocument::FJsonDocument(FString InFileName, std::string_view Text) : FileName(std::move(InFileName))
{
    Parse(Text);
}

void FJsonDocument::Parse(std::string_view Text)
{
    FLineRecorder Recorder(*this, Lines);
    const FCountingIterator Begin(Text.data(), &Recorder.Position);
    const FCountingIterator End(Text.data() + Text.size(), &Recorder.Position);
    try
    {
        // A FContentFault thrown by the recorder passes through the parser and both handlers
        // below, as it is not one of the library's exceptions.
        Root = FJson::parse(Begin, End, [&Recorder](int, FJson::parse_event_t Event, FJson& Parsed) {
            return Recorder.OnEvent(Event, Parsed);
        });
    }
    catch (const FJson::parse_error& Error)
    {
        // The offset counts from 1 and points at the character it stopped on.
        Fail(LineOfOffset(Text, Error.byte > 0 ? Error.byte - 1 : 0), std::string(),
             FString(TEXT("malformed JSON: ")) + ParseErrorText(Error.what()));
    }
    catch (const FJson::exception& Error)
    {
        Fail(1, std::string(), FString(TEXT("malformed JSON: ")) + ParseErrorText(Error.what()));
    }
}

int32 FJsonDocument::GetLine(const std::string& Path) const
{
    const auto Found = Lines.find(Path);
    return Found == Lines.end() ? 1 : Found->second;
}

void FJsonDocument::Fail(int32 Line, const std::string& Path, const FString& What) const
{
    FString Message = FileName + FString::Printf(TEXT(":%d: "), Line);
    if (!Path.empty())
    {
        Message += FString(std::string_view(Path)) + TEXT(": ");
    }
    throw FContentFault{Message + What};
}

std::string FJsonDocument::MemberPath(const std::string& Parent, std::string_view Key)
{
    // A member of the top object is its bare key, "Objects" and not ".Objects", matching the paths
    // that readers ask GetLine for.
    return Parent.empty() ? std::string(Key) : Parent + "." + std::string(Key);
}

std::string FJsonDocument::ElementPath(const std::string& Parent, size_t Index)
{
    return Parent + "[" + std::to_string(Index) + "]";
}
