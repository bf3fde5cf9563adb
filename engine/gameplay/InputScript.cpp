/*
 * Reads a text script of timed input into a list of events and plays it, step by step, into an
 * input device. A load checks the file, then splits each line into words, checks its step number
 * and hands the rest to the parser found in a table of event words. Faults are collected and do
 * not stop the reading, but a single one empties the event list. Playback walks the list once with
 * one index, which works only because the reader refuses steps that go back.
 */
#include "gameplay/InputScript.h"

#include "gameplay/InputDevice.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <sstream>

namespace
{
using FWords = std::span<const std::string_view>;
using FFault = std::optional<FString>;

FString Quoted(std::string_view Word)
{
    return TEXT("'") + FString(Word) + TEXT("'");
}

// Wraps a fixed text as a fault. In all the parsers an empty optional means success.
FFault Fault(const TCHAR* Text)
{
    return FString(Text);
}

// The words are views into Text and must not outlive its buffer. Runs of spaces and tabs count as
// one gap, so no word is empty.
std::vector<std::string_view> SplitWords(std::string_view Text)
{
    std::vector<std::string_view> Words;
    size_t Index = 0;
    while (Index < Text.size())
    {
        while (Index < Text.size() && (Text[Index] == ' ' || Text[Index] == '\t'))
        {
            ++Index;
        }
        const size_t Start = Index;
        while (Index < Text.size() && Text[Index] != ' ' && Text[Index] != '\t')
        {
            ++Index;
        }
        // Blanks at the end of the text leave Index equal to Start, and no word is added for them.
        if (Index > Start)
        {
            Words.push_back(Text.substr(Start, Index - Start));
        }
    }
    return Words;
}

// A finite decimal number, the whole word; a leading '+' is allowed.
FFault ParseNumber(std::string_view Word, const TCHAR* What, float& Out)
{
    std::string_view Digits = Word;
    // std::from_chars accepts no leading '+', so one is dropped here. It stays in front of a '-',
    // so that "+-3" is refused and not read as -3.
    if (Digits.size() > 1 && Digits[0] == '+' && Digits[1] != '-')
    {
        Digits.remove_prefix(1);
    }
    const auto [End, Error] = std::from_chars(Digits.data(), Digits.data() + Digits.size(), Out);
    if (Error == std::errc::result_out_of_range)
    {
        return FString(What) + TEXT(" ") + Quoted(Word) + TEXT(" is not a finite number");
    }
    // The second test refuses a word that is a number only at its start: "1.5x" stops at the x,
    // short of the end.
    if (Error != std::errc() || End != Digits.data() + Digits.size())
    {
        return FString(What) + TEXT(" ") + Quoted(Word) + TEXT(" is not a number");
    }
    // std::from_chars reads "inf" and "nan" without an error, so they have to be caught here.
    if (!std::isfinite(Out))
    {
        return FString(What) + TEXT(" ") + Quoted(Word) + TEXT(" is not a finite number");
    }
    return std::nullopt;
}

// A key the engine knows, an axis for an axis line and a button otherwise.
FFault ParseKnownKey(std::string_view Word, bool bAxis, FKey& Out)
{
    Out = EKeys::FromName(FName(FString(Word)));
    if (!Out.IsValid())
    {
        return TEXT("unknown key name ") + Quoted(Word);
    }
    // Playback ignores the device's answer, so a key of the wrong sort must be refused here, or
    // its line would silently do nothing. This comes after the validity test so that an unknown
    // name gets its own message.
    if (Out.IsAxis() != bAxis)
    {
        return Out.ToString() + (bAxis ? TEXT(" is a button, not an axis; press it with a key line")
                                       : TEXT(" is an axis; give it a value with an axis line"));
    }
    return std::nullopt;
}

// key <Key> down|up
FFault ParseKeyEvent(FWords Arguments, FInputScriptEvent& Event)
{
    if (Arguments.size() != 2)
    {
        return Fault(TEXT("key takes a key name, then down or up"));
    }
    // A parser may leave Event half filled when it finds a fault; that does no harm, as ReadEvent
    // keeps the event only on success.
    Event.Kind = FInputScriptEvent::EKind::Key;
    if (FFault Bad = ParseKnownKey(Arguments[0], false, Event.Key))
    {
        return Bad;
    }
    if (Arguments[1] != "down" && Arguments[1] != "up")
    {
        return TEXT("expected down or up, found ") + Quoted(Arguments[1]);
    }
    Event.bDown = Arguments[1] == "down";
    return std::nullopt;
}

// axis <Key> <value>
FFault ParseAxisEvent(FWords Arguments, FInputScriptEvent& Event)
{
    if (Arguments.size() != 2)
    {
        return Fault(TEXT("axis takes a key name, then a value"));
    }
    Event.Kind = FInputScriptEvent::EKind::Axis;
    if (FFault Bad = ParseKnownKey(Arguments[0], true, Event.Key))
    {
        return Bad;
    }
    return ParseNumber(Arguments[1], TEXT("value"), Event.Value);
}

// touch <finger 1-10> press|move|release <x> <y>
FFault ParseTouchEvent(FWords Arguments, FInputScriptEvent& Event)
{
    if (Arguments.size() != 4)
    {
        return Fault(TEXT("touch takes a finger, press, move or release, then x and y"));
    }
    Event.Kind = FInputScriptEvent::EKind::Touch;
    int32 Finger = 0;
    const std::string_view FingerWord = Arguments[0];
    const auto [End, Error] = std::from_chars(FingerWord.data(), FingerWord.data() + FingerWord.size(), Finger);
    // The whole word must be the number, so "2x" is refused, and "-1" parses but falls to the
    // range test.
    if (Error != std::errc() || End != FingerWord.data() + FingerWord.size() || Finger < 1 ||
        Finger > ETouchIndex::MAX_TOUCHES)
    {
        return TEXT("finger ") + Quoted(FingerWord) + TEXT(" is not 1 to 10");
    }
    // Fingers count from 1 in the script: finger 1 adds 0 and gives Touch1, finger 3 adds 2.
    Event.FingerIndex = static_cast<ETouchIndex::Type>(ETouchIndex::Touch1 + (Finger - 1));
    const std::string_view Action = Arguments[1];
    if (Action == "press")
    {
        Event.TouchType = ETouchType::Began;
    }
    else if (Action == "move")
    {
        Event.TouchType = ETouchType::Moved;
    }
    else if (Action == "release")
    {
        Event.TouchType = ETouchType::Ended;
    }
    else
    {
        return TEXT("expected press, move or release, found ") + Quoted(Action);
    }
    // A bad x returns before y is read, so the line reports only its first fault.
    if (FFault Bad = ParseNumber(Arguments[2], TEXT("x"), Event.Location.X))
    {
        return Bad;
    }
    return ParseNumber(Arguments[3], TEXT("y"), Event.Location.Y);
}

// screenshot
FFault ParseScreenshotEvent(FWords Arguments, FInputScriptEvent& Event)
{
    if (!Arguments.empty())
    {
        return Fault(TEXT("screenshot takes nothing after it"));
    }
    Event.Kind = FInputScriptEvent::EKind::Screenshot;
    return std::nullopt;
}

// An event word with its parser, which gets only the words after the event word and fills in the
// event.
struct FEventWord
{
    std::string_view Word;
    FFault (*Parse)(FWords Arguments, FInputScriptEvent& Event);
};

// A new event needs a row here and a case in Play. The word "end" has no row because it makes no
// event; ReadLine handles it before this table is searched.
constexpr FEventWord EventWords[] = {
    {"key", &ParseKeyEvent},
    {"axis", &ParseAxisEvent},
    {"touch", &ParseTouchEvent},
    {"screenshot", &ParseScreenshotEvent},
};

// The faults of one file, the first MaxReportedFaults of them by name.
class FFaultList
{
public:
    // Both arguments are kept as references, so the name and the error list must outlive this
    // object.
    FFaultList(const FString& InDisplayName, std::vector<FString>& InErrors)
        : DisplayName(InDisplayName), Errors(InErrors)
    {}

    void Add(int32 Line, const FString& Text)
    {
        // Counts on past the limit, because Close needs the total: three faults over the limit are
        // not listed, and Close reports "3 more".
        if (++Count <= FInputScript::MaxReportedFaults)
        {
            Errors.push_back(FString::Printf(TEXT("%s:%d: %s"), *DisplayName, Line, *Text));
        }
    }
    // To be called once, after the last Add; a second call would append the summary again.
    void Close()
    {
        if (Count > FInputScript::MaxReportedFaults)
        {
            Errors.push_back(FString::Printf(TEXT("... and %d more faults in %s"),
                                             Count - FInputScript::MaxReportedFaults, *DisplayName));
        }
    }
    bool IsEmpty() const { return Count == 0; }

private:
    const FString& DisplayName;
    std::vector<FString>& Errors;
    int32 Count = 0;
};

// What no line of text holds: more than MaxLineLength bytes, or a control
// character other than a tab.
FFault CheckLineShape(std::string_view Line)
{
    if (Line.size() > static_cast<size_t>(FInputScript::MaxLineLength))
    {
        return FString::Printf(TEXT("the line is longer than %d bytes"), FInputScript::MaxLineLength);
    }
    for (const char Character : Line)
    {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass for a control
        // character. As unsigned it is 195 and is accepted.
        const unsigned char Byte = static_cast<unsigned char>(Character);
        if ((Byte < 0x20 && Byte != '\t') || Byte == 0x7F)
        {
            return FString::Printf(TEXT("binary content (byte 0x%02X); an input script is text"),
                                   static_cast<unsigned>(Byte));
        }
    }
    return std::nullopt;
}

// Reads the text line by line into Events; faults go to Faults.
class FScriptReader
{
public:
    FScriptReader(std::vector<FInputScriptEvent>& InEvents, FFaultList& InFaults) : Events(InEvents), Faults(InFaults)
    {}

    void Read(std::string_view Text)
    {
        int32 LineNumber = 0;
        while (!Text.empty())
        {
            const size_t NewLine = Text.find('\n');
            std::string_view Line = Text.substr(0, NewLine);
            // Without a newline, the rest of the text is the line and all of it is removed, so the
            // last line needs no newline and the loop still ends.
            Text.remove_prefix(NewLine == std::string_view::npos ? Text.size() : NewLine + 1);
            ++LineNumber;
            // Must come before the shape check, which would refuse the carriage return of a
            // Windows line ending as a control character.
            if (Line.ends_with('\r'))
            {
                Line.remove_suffix(1);
            }
            ReadLine(LineNumber, Line);
        }
        if (!EndLine)
        {
            Faults.Add(LineNumber, FString(TEXT("the script has no end line; its last line is step N end")));
        }
    }

    uint64 GetLastStep() const { return LastStep; }

private:
    void ReadLine(int32 LineNumber, std::string_view Line)
    {
        CurrentLine = LineNumber;
        if (FFault Bad = CheckLineShape(Line))
        {
            Faults.Add(LineNumber, *Bad);
            return;
        }
        // Everything from '#' on is a comment. The shape check above has already covered it, so a
        // control character inside a comment is still a fault.
        const std::vector<std::string_view> Words = SplitWords(Line.substr(0, Line.find('#')));
        if (Words.empty())
        {
            return;
        }
        // Blank and comment lines have returned by now, so they may follow the end line.
        if (EndLine)
        {
            Faults.Add(LineNumber, FString::Printf(TEXT("nothing may follow the end line (line %d)"), EndLine));
            return;
        }
        FInputScriptEvent Event;
        Event.Line = LineNumber;
        if (FFault Bad = ReadStep(Words[0], Event.Step))
        {
            Faults.Add(LineNumber, *Bad);
            return;
        }
        if (Words.size() < 2)
        {
            Faults.Add(LineNumber, FString(TEXT("an event must follow the step number")));
            return;
        }
        if (Words[1] == "end")
        {
            // There are at least two words here, so the subspan is valid, though it may be empty.
            ReadEnd(LineNumber, Event.Step, FWords(Words).subspan(2));
            return;
        }
        ReadEvent(Words[1], FWords(Words).subspan(2), Event);
    }

    void ReadEvent(std::string_view Word, FWords Arguments, FInputScriptEvent& Event)
    {
        const int32 LineNumber = Event.Line;
        for (const FEventWord& Kind : EventWords)
        {
            if (Kind.Word == Word)
            {
                if (FFault Bad = Kind.Parse(Arguments, Event))
                {
                    Faults.Add(LineNumber, FString(Word) + TEXT(": ") + *Bad);
                    return;
                }
                // Events stay in file order, so those of one step play in the order they were
                // written.
                Events.push_back(Event);
                return;
            }
        }
        Faults.Add(LineNumber, TEXT("unknown event ") + Quoted(Word) + TEXT("; expected key, axis, touch or end"));
    }

    void ReadEnd(int32 LineNumber, uint64 Step, FWords Arguments)
    {
        if (!Arguments.empty())
        {
            Faults.Add(LineNumber, FString(TEXT("end takes nothing after it")));
            return;
        }
        // Set only by an accepted end line. Its step has passed the order check, so it is never
        // before the step of an event already read.
        EndLine = LineNumber;
        LastStep = Step;
    }

    // Digits only, in order with the line before.
    FFault ReadStep(std::string_view Word, uint64& Out)
    {
        // std::from_chars stops at the first character that is not a digit and still reports
        // success, so without this test "12a" would pass as step 12.
        const bool bDigitsOnly = Word.find_first_not_of("0123456789") == std::string_view::npos;
        const std::errc Error = std::from_chars(Word.data(), Word.data() + Word.size(), Out).ec;
        if (!bDigitsOnly || Error == std::errc::invalid_argument)
        {
            return TEXT("expected a step number, found ") + Quoted(Word);
        }
        if (Error == std::errc::result_out_of_range)
        {
            return TEXT("step number ") + Quoted(Word) + TEXT(" is too large");
        }
        // Equal steps are allowed, so several events can share one: 5 after 5 passes, 4 after 5 is
        // a fault.
        if (PreviousLine && Out < PreviousStep)
        {
            return FString::Printf(TEXT("step %llu comes after step %llu of line %d; steps never go back"),
                                   static_cast<unsigned long long>(Out), static_cast<unsigned long long>(PreviousStep),
                                   PreviousLine);
        }
        // Recorded before the rest of the line is checked, so a line with a good step and a bad
        // event still sets the lower bound for later lines.
        PreviousStep = Out;
        PreviousLine = CurrentLine;
        return std::nullopt;
    }

    std::vector<FInputScriptEvent>& Events;
    FFaultList& Faults;
    uint64 PreviousStep = 0;
    // Lines count from 1, so 0 in PreviousLine means no step has been read yet, and 0 in EndLine
    // that no end line has.
    int32 PreviousLine = 0;
    int32 CurrentLine = 0;
    int32 EndLine = 0;
    uint64 LastStep = 0;
};
} // namespace

bool FInputScript::LoadFromString(const FString& InDisplayName, std::string_view Text)
{
    DisplayName = InDisplayName;
    Events.clear();
    Errors.clear();
    LastStep = 0;
    // The list writes straight into Errors and reads DisplayName by reference, so both are set up
    // before it is made.
    FFaultList Faults(DisplayName, Errors);
    // Drops a UTF-8 byte order mark, which would otherwise stick to the first word and make its
    // step number unreadable.
    if (Text.starts_with("\xEF\xBB\xBF"))
    {
        Text.remove_prefix(3);
    }
    FScriptReader Reader(Events, Faults);
    Reader.Read(Text);
    // The summary needs the final count, so this follows the last fault that Read can add.
    Faults.Close();
    if (!Faults.IsEmpty())
    {
        // Nothing half-played: a script with a fault plays nothing at all.
        Events.clear();
        return false;
    }
    LastStep = Reader.GetLastStep();
    return true;
}

bool FInputScript::Load(const FString& Path)
{
    const std::filesystem::path FilePath(Path.ToUtf8());
    std::error_code Error;
    // Resets the same state as LoadFromString, so a file that is refused leaves no events or last
    // step from an earlier load.
    const auto Refuse = [this, &Path](const FString& Why) {
        DisplayName = Path;
        Events.clear();
        Errors.assign(1, Path + TEXT(": ") + Why);
        LastStep = 0;
        return false;
    };
    // The forms that take an error code report failure through it and do not throw.
    const std::filesystem::file_type Type = std::filesystem::status(FilePath, Error).type();
    if (Type == std::filesystem::file_type::not_found)
    {
        return Refuse(FString(TEXT("no such file")));
    }
    if (Type != std::filesystem::file_type::regular)
    {
        return Refuse(Error ? FString(std::string_view(Error.message())) : FString(TEXT("not a regular file")));
    }
    const uintmax_t Size = std::filesystem::file_size(FilePath, Error);
    // On an error the size has no meaning, so the error is looked at first, here and in choosing
    // the message.
    if (Error || Size > MaxFileSize)
    {
        return Refuse(Error ? FString(std::string_view(Error.message()))
                            : FString::Printf(TEXT("larger than %d bytes"), static_cast<int32>(MaxFileSize)));
    }
    std::ifstream Stream(FilePath, std::ios::binary);
    std::ostringstream Text;
    // Streaming an empty buffer sets the fail bit, so an empty file fails here too. The size test
    // lets it through, and the reader then reports the missing end line.
    if (!(Text << Stream.rdbuf()) && Size > 0)
    {
        return Refuse(FString(TEXT("cannot be read")));
    }
    return LoadFromString(Path, Text.str());
}

bool FInputScriptPlayer::PlayNextStep(FInputDevice& Device)
{
    const std::vector<FInputScriptEvent>& Events = Script.GetEvents();
    bool bScreenshot = false;
    // Plays all that is due and not yet played. With events at steps 3, 3 and 7, the call for step
    // 3 plays two, those for 4 to 6 play none, and the call for 7 plays the last.
    while (NextEvent < Events.size() && Events[NextEvent].Step <= NextStep)
    {
        // Several screenshot events in one step give a single true. The caller learns of it after
        // the step's other events have gone to the device, wherever the line stood among them.
        bScreenshot |= Events[NextEvent].Kind == FInputScriptEvent::EKind::Screenshot;
        Play(Events[NextEvent++], Device);
    }
    ++NextStep;
    return bScreenshot;
}

// What the device returns is dropped, so an event it refuses does not stop the script.
void FInputScriptPlayer::Play(const FInputScriptEvent& Event, FInputDevice& Device)
{
    switch (Event.Kind)
    {
    case FInputScriptEvent::EKind::Key:
        if (Event.bDown)
        {
            Device.KeyDown(Event.Key);
        }
        else
        {
            Device.KeyUp(Event.Key);
        }
        break;
    case FInputScriptEvent::EKind::Axis: Device.SetAxis(Event.Key, Event.Value); break;
    case FInputScriptEvent::EKind::Touch: Device.Touch(Event.FingerIndex, Event.TouchType, Event.Location); break;
    // Nothing to send to the device; PlayNextStep reports this event through its return value.
    case FInputScriptEvent::EKind::Screenshot: break;
    }
}
