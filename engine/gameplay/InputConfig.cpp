/*
 * Turns the project's Input.ini into the configuration that start-up stores for later readers. A
 * registered start-up step calls LoadProjectConfig, which loads the file, has Read build a fresh
 * FInputConfig from it and puts that in place of the stored one. Mappings go through
 * ForEachMapping, which parses each value and passes the well-formed ones to a callback that
 * checks name, key and scale; single settings go through ReadSingle. A faulty entry costs a
 * warning and that entry alone, so loading goes on to the end.
 */
#include "gameplay/InputConfig.h"

#include "core/Config.h"
#include "core/Paths.h"
#include "core/StartupPhases.h"

#include <initializer_list>
#include <optional>

DEFINE_LOG_CATEGORY(LogInput);

namespace
{
const FString SettingsSection(TEXT("/Script/Engine.InputSettings"));
const FString ControllerSection(TEXT("/Script/Engine.PlayerController"));

const FString ActionNameField(TEXT("ActionName"));
const FString AxisNameField(TEXT("AxisName"));
const FString KeyField(TEXT("Key"));
const FString ScaleField(TEXT("Scale"));

// One value of a mapping key, and the line to name when it is at fault.
struct FMappingEntry
{
    // A reference, so an entry must not outlive the file it reports on; ForEachMapping makes one
    // per value and drops it after the callback.
    const FConfigFile& File;
    const TCHAR* What;
    int32 Line;

    void Fault(const FString& Text) const { File.Warn(LogInput, Line, FString(What) + TEXT(": ") + Text); }
};

// Returns the first field whose name matches none in Known, so a mapping with two stray fields is
// reported for the first alone.
std::optional<FString> FindUnknownField(const FConfigStruct& Entry, std::initializer_list<const FString*> Known)
{
    for (const FConfigField& Field : Entry.Fields)
    {
        bool bKnown = false;
        for (const FString* Name : Known)
        {
            bKnown = bKnown || Field.Name.Equals(*Name, true);
        }
        if (!bKnown)
        {
            return Field.Name;
        }
    }
    return std::nullopt;
}

// The entry's name field, or nothing after a report.
std::optional<FName> ReadName(const FConfigStruct& Entry, const FString& Field, const FMappingEntry& Report)
{
    const FString* Text = Entry.GetText(Field);
    if (!Text || Text->IsEmpty())
    {
        Report.Fault(TEXT("needs ") + Field);
        return std::nullopt;
    }
    return FName(*Text);
}

std::optional<FKey> ReadKey(const FConfigStruct& Entry, const FMappingEntry& Report)
{
    const FString* Text = Entry.GetText(KeyField);
    if (!Text || Text->IsEmpty())
    {
        Report.Fault(FString(TEXT("needs a Key")));
        return std::nullopt;
    }
    const FKey Key = EKeys::FromName(FName(*Text));
    if (!Key.IsValid())
    {
        Report.Fault(TEXT("unknown key name ") + *Text);
        return std::nullopt;
    }
    return Key;
}

// Hands each value of the key that parses as a struct with only the known
// fields to Read, and reports the others.
template <class TRead>
void ForEachMapping(const FConfigFile& File, const TCHAR* Key, const TCHAR* What,
                    std::initializer_list<const FString*> Fields, TRead&& Read)
{
    const std::vector<FString>* Values = File.GetValues(SettingsSection, FString(Key));
    // Values is tested for null in the condition, so a null list runs no iteration and gives no
    // warning.
    for (int32 Index = 0; Values && Index < static_cast<int32>(Values->size()); ++Index)
    {
        // Index picks the line of this one value, as the key can occur many times.
        const FMappingEntry Report{File, What, File.GetLine(SettingsSection, FString(Key), Index)};
        FString Error;
        const std::optional<FConfigStruct> Entry = FConfigStruct::Parse((*Values)[Index], Error);
        if (!Entry)
        {
            Report.Fault(TEXT("malformed, ") + Error);
            continue;
        }
        if (const std::optional<FString> Unknown = FindUnknownField(*Entry, Fields))
        {
            Report.Fault(TEXT("unknown field ") + *Unknown);
            continue;
        }
        Read(*Entry, Report);
    }
}

void ReadActionMappings(const FConfigFile& File, std::vector<FInputActionKeyMapping>& Out)
{
    ForEachMapping(File, TEXT("ActionMappings"), TEXT("action mapping"), {&ActionNameField, &KeyField},
                   [&Out](const FConfigStruct& Entry, const FMappingEntry& Report) {
                       const std::optional<FName> Name = ReadName(Entry, ActionNameField, Report);
                       // The key is read only once the name is good, so a mapping lacking both is
                       // reported once, for its name.
                       const std::optional<FKey> Key = Name ? ReadKey(Entry, Report) : std::nullopt;
                       if (!Key)
                       {
                           return;
                       }
                       if (Key->IsAxis())
                       {
                           Report.Fault(Key->ToString() + TEXT(" is an axis; an action takes a button"));
                           return;
                       }
                       Out.push_back({*Name, *Key});
                   });
}

void ReadAxisMappings(const FConfigFile& File, std::vector<FInputAxisKeyMapping>& Out)
{
    ForEachMapping(File, TEXT("AxisMappings"), TEXT("axis mapping"), {&AxisNameField, &KeyField, &ScaleField},
                   [&Out](const FConfigStruct& Entry, const FMappingEntry& Report) {
                       const std::optional<FName> Name = ReadName(Entry, AxisNameField, Report);
                       const std::optional<FKey> Key = Name ? ReadKey(Entry, Report) : std::nullopt;
                       if (!Key)
                       {
                           return;
                       }
                       float Scale = 1.f;
                       if (const FString* ScaleText = Entry.GetText(ScaleField))
                       {
                           const std::optional<float> Parsed = Engine::Detail::ParseConfigFloat(ScaleText->View());
                           if (!Parsed)
                           {
                               Report.Fault(TEXT("Scale ") + *ScaleText + TEXT(" is not a finite number"));
                               return;
                           }
                           Scale = *Parsed;
                       }
                       else if (Entry.GetStruct(ScaleField) || Entry.GetList(ScaleField))
                       {
                           // Scale is present but holds a struct or a list, not text; without this
                           // branch the mapping would load with a scale of 1 as if none were
                           // given.
                           Report.Fault(FString(TEXT("Scale is not a number")));
                           return;
                       }
                       Out.push_back({*Name, *Key, Scale});
                   });
}

// ReadSingle calls Describe on the default it keeps, so each type it is used with needs an
// overload here.
FString Describe(bool bValue)
{
    return bValue ? FString(TEXT("True")) : FString(TEXT("False"));
}

FString Describe(float Value)
{
    return FString::Printf(TEXT("%g"), static_cast<double>(Value));
}

// A single value: the default stays unless the file gives one that reads.
template <class T, class TParse>
void ReadSingle(const FConfigFile& File, const FString& Section, const TCHAR* Key, const TCHAR* Expected,
                TParse&& Parse, T& InOut)
{
    // A setting that is left out is no fault: the function returns without a warning.
    const std::optional<FString> Text = File.GetString(Section, FString(Key));
    if (!Text)
    {
        return;
    }
    if (const std::optional<T> Value = Parse(Text->View()))
    {
        InOut = *Value;
        return;
    }
    // Describe shows the untouched default: InputYawScale=abc logs "InputYawScale=abc is not a
    // finite number; it stays 1".
    File.Warn(LogInput, File.GetLine(Section, FString(Key)),
              FString::Printf(TEXT("%s=%s is not %s; it stays %s"), Key, **Text, Expected, *Describe(InOut)));
}

// The static is made at the first call, so code running earlier than the load step still gets a
// valid object holding the defaults.
FInputConfig& GetLoadedConfig()
{
    static FInputConfig Loaded;
    return Loaded;
}

// Class default objects copy the settings as they are made.
bool LoadInputSettings(FString&)
{
    FInputConfig::LoadProjectConfig();
    // Returns true whatever the file held; a missing file or a faulty entry shows up only as a
    // warning.
    return true;
}

// Its constructor, run during static initialisation, is given the phase and the function; nothing
// else here calls LoadInputSettings.
const FStartupStepRegistrant InputSettingsStep(EStartupPhase::ObjectPrerequisites, TEXT("input settings"),
                                               &LoadInputSettings);
} // namespace

FInputConfig FInputConfig::Read(const FConfigFile& File)
{
    FInputConfig Config;
    ReadSingle(File, SettingsSection, TEXT("bUseMouseForTouch"), TEXT("a boolean"), &Engine::Detail::ParseConfigBool,
               Config.bUseMouseForTouch);
    ReadActionMappings(File, Config.ActionMappings);
    ReadAxisMappings(File, Config.AxisMappings);
    ReadSingle(File, ControllerSection, TEXT("InputYawScale"), TEXT("a finite number"),
               &Engine::Detail::ParseConfigFloat, Config.InputYawScale);
    ReadSingle(File, ControllerSection, TEXT("InputPitchScale"), TEXT("a finite number"),
               &Engine::Detail::ParseConfigFloat, Config.InputPitchScale);
    File.CloseWarnings(LogInput);
    return Config;
}

const FInputConfig& FInputConfig::GetLoaded()
{
    return GetLoadedConfig();
}

// Overwrites the one stored object, so a reference from GetLoaded stays valid and shows the new
// values, but pointers into its mapping lists must not be kept across the call.
void FInputConfig::SetLoaded(FInputConfig Config)
{
    GetLoadedConfig() = std::move(Config);
}

void FInputConfig::LoadProjectConfig()
{
    FConfigFile File;
    const FString Path = FPaths::ConvertRelativePathToFull(FPaths::ProjectConfigDir() + TEXT("Input.ini"));
    File.Load(Path);
    // No early return: Read then runs on a file that gave nothing, and its defaults replace
    // whatever was stored before.
    if (!File.WasFound())
    {
        UE_LOG(LogInput, Warning, TEXT("%s: not found; no input is mapped"), *Path);
    }
    SetLoaded(Read(File));
    const FInputConfig& Loaded = GetLoaded();
    // Counts the mappings that were kept; those reported as faulty are not in them.
    UE_LOG(LogInput, Log, TEXT("%d action and %d axis mappings from %s"),
           static_cast<int32>(Loaded.ActionMappings.size()), static_cast<int32>(Loaded.AxisMappings.size()), *Path);
}
