/*
 * Checks config reading in two layers. FConfigFile reads ini text or a file and keeps the values
 * of a key, with their line numbers, under its section; FConfigStruct::Parse turns one
 * parenthesised value into named fields holding text, a struct or a list. The file layer warns of
 * malformed struct values but hands out the good ones as text, which a caller then parses to reach
 * the fields. Tests that look at warnings create their log capture before the load it has to
 * watch.
 */
#include "core/Config.h"
#include "core/TestSupport.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
FString Utf16(const std::string& Text)
{
    return FString(std::string_view(Text));
}

std::string Utf8(const FString* Text)
{
    return Text ? Text->ToUtf8() : "<none>";
}

std::vector<std::string> Utf8(const std::vector<FString>* Values)
{
    std::vector<std::string> Result;
    // Both branches give a temporary vector, a copy or an empty one, and the range for keeps it
    // alive for the whole loop. A null pointer so reads as no values.
    for (const FString& Value : Values ? *Values : std::vector<FString>())
    {
        Result.push_back(Value.ToUtf8());
    }
    return Result;
}

// Uses EXPECT because ASSERT needs a function that returns void. On a failed parse the test is
// marked as failed and goes on with an empty struct, so callers still assert the pointers they
// look up.
FConfigStruct ParseOk(const std::string& Text)
{
    FString Error;
    const std::optional<FConfigStruct> Parsed = FConfigStruct::Parse(Utf16(Text), Error);
    EXPECT_TRUE(Parsed) << Text << ": " << Error.ToUtf8();
    return Parsed.value_or(FConfigStruct());
}
} // namespace

TEST(ConfigFileTest, ReadsSectionsKeysAndComments)
{
    const VuskTest::FLogCapture Log(LogConfig);
    FConfigFile Config;
    EXPECT_TRUE(Config.LoadFromString(TEXT("Engine.ini"), "[/Script/Engine.Engine]\n"
                                                          "; a comment\n"
                                                          "# Commented=1\n"
                                                          "  GameName = Veshtar  \n"
                                                          "  Indented=Yes\n"
                                                          "Note=a ; b\n"
                                                          "Empty=\n"
                                                          "[Other]\n"
                                                          "GameName=Second\n"));
    EXPECT_TRUE(Log.GetLines().empty());
    EXPECT_EQ(Utf8(Config.GetValues(TEXT("/Script/Engine.Engine"), TEXT("GameName"))),
              std::vector<std::string>{"Veshtar"});
    EXPECT_EQ(Config.GetString(TEXT("/Script/Engine.Engine"), TEXT("Indented")), FString(TEXT("Yes")));
    // A semicolon starts a comment at the head of a line, but inside a value it is plain text.
    EXPECT_EQ(Config.GetString(TEXT("/Script/Engine.Engine"), TEXT("Note")), FString(TEXT("a ; b")));
    // A key with nothing after '=' is set to an empty string, which is not the same as a missing
    // key.
    EXPECT_EQ(Config.GetString(TEXT("/Script/Engine.Engine"), TEXT("Empty")), FString());
    // The commented line must not be stored in either form, with its '#' as part of the key or
    // without it.
    EXPECT_EQ(Config.GetValues(TEXT("/Script/Engine.Engine"), TEXT("# Commented")), nullptr);
    EXPECT_EQ(Config.GetValues(TEXT("/Script/Engine.Engine"), TEXT("Commented")), nullptr);
    EXPECT_EQ(Config.GetLine(TEXT("/Script/Engine.Engine"), TEXT("Note")), 6);

    // Sections and keys are found in any letter case, while values keep theirs. GameName stands in
    // two sections, so a lookup that ignored the section would give the wrong one.
    const struct
    {
        const TCHAR* Section;
        const TCHAR* Key;
        const TCHAR* Expected;
    } Lookups[] = {
        {TEXT("/script/engine.ENGINE"), TEXT("gamename"), TEXT("Veshtar")},
        {TEXT("OTHER"), TEXT("GAMENAME"), TEXT("Second")},
        {TEXT("other"), TEXT("gameName"), TEXT("Second")},
    };
    for (const auto& Lookup : Lookups)
    {
        EXPECT_EQ(Config.GetString(Lookup.Section, Lookup.Key), FString(Lookup.Expected))
            << FString(Lookup.Section).ToUtf8() << " " << FString(Lookup.Key).ToUtf8();
    }
}

TEST(ConfigFileTest, RepeatedAndAppendedKeysCollectInFileOrder)
{
    FConfigFile Config;
    // Three spellings feed one list: a leading '+', no '+', and a '+' followed by a space and a
    // lower-case key. The section is also opened twice in different case, with another one in
    // between, and the second opening adds to the first.
    EXPECT_TRUE(Config.LoadFromString(TEXT("Input.ini"),
                                      "[/Script/Engine.InputSettings]\n"
                                      "+ActionMappings=(ActionName=\"Fire\",Key=LeftMouseButton)\n"
                                      "ActionMappings=(ActionName=\"Jump\",Key=SpaceBar)\n"
                                      "[Other]\n"
                                      "X=1\n"
                                      "[/script/engine.inputsettings]\n"
                                      "+ actionmappings=(ActionName=\"Fire\",Key=Gamepad_RightTrigger)\n"));
    const FString Section(TEXT("/Script/Engine.InputSettings"));
    const FString Key(TEXT("ActionMappings"));
    EXPECT_EQ(
        Utf8(Config.GetValues(Section, Key)),
        (std::vector<std::string>{"(ActionName=\"Fire\",Key=LeftMouseButton)", "(ActionName=\"Jump\",Key=SpaceBar)",
                                  "(ActionName=\"Fire\",Key=Gamepad_RightTrigger)"}));
    EXPECT_EQ(Config.GetLine(Section, Key, 0), 2);
    EXPECT_EQ(Config.GetLine(Section, Key, 1), 3);
    // Without an index the line is that of the last value, the same one GetString returns below.
    EXPECT_EQ(Config.GetLine(Section, Key), 7);
    // The list has indices 0 to 2. Past the end the answer is 0, which cannot be a real line
    // because lines start at 1.
    EXPECT_EQ(Config.GetLine(Section, Key, 3), 0);
    EXPECT_EQ(Config.GetString(Section, Key), FString(TEXT("(ActionName=\"Fire\",Key=Gamepad_RightTrigger)")));
}

TEST(ConfigFileTest, TypedGettersConvertOrGiveNothing)
{
    // Each value is read both ways, and nullopt means it is not of that type. 1 and 0 are the only
    // cases that pass as both; 2 and 1.000000 are numbers but not bools. The whole text has to be
    // a number, so 1.0f fails, and 1e99 fails because a float ends near 3.4e38.
    const struct
    {
        const char* Value;
        std::optional<bool> Bool;
        std::optional<float> Float;
    } Cases[] = {
        {"True", true, std::nullopt},
        {"FALSE", false, std::nullopt},
        {"yes", true, std::nullopt},
        {"No", false, std::nullopt},
        {"1", true, 1.0f},
        {"0", false, 0.0f},
        {"1.000000", std::nullopt, 1.0f},
        {"-2.5", std::nullopt, -2.5f},
        {"1e2", std::nullopt, 100.0f},
        {"on", std::nullopt, std::nullopt},
        {"2", std::nullopt, 2.0f},
        {"1.0f", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
        {"1e99", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const auto& Case : Cases)
    {
        FConfigFile Config;
        Config.LoadFromString(TEXT("Typed.ini"), std::string("[S]\n\nK=") + Case.Value + "\n");
        EXPECT_EQ(Config.GetBool(TEXT("S"), TEXT("K")), Case.Bool) << Case.Value;
        EXPECT_EQ(Config.GetFloat(TEXT("S"), TEXT("K")), Case.Float) << Case.Value;
        // What a caller needs to report "Typed.ini:3: bad value".
        EXPECT_NE(Config.GetValues(TEXT("S"), TEXT("K")), nullptr);
        EXPECT_EQ(Config.GetLine(TEXT("S"), TEXT("K")), 3);
    }
    FConfigFile Config;
    Config.LoadFromString(TEXT("Typed.ini"), "[S]\n");
    EXPECT_EQ(Config.GetBool(TEXT("S"), TEXT("K")), std::nullopt);
    EXPECT_EQ(Config.GetValues(TEXT("S"), TEXT("K")), nullptr);
    EXPECT_EQ(Config.GetLine(TEXT("S"), TEXT("K")), 0);
}

TEST(ConfigFileTest, ReportsEveryMalformedLineAndReadsTheRest)
{
    const VuskTest::FLogCapture Log(LogConfig);
    FConfigFile Config;
    // False reports that some line was bad, not that the load was given up: the keys around the
    // bad lines are still read.
    EXPECT_FALSE(Config.LoadFromString(TEXT("Config/DefaultGame.ini"), "[Game]\n"
                                                                       "Before=1\n"
                                                                       "NoEquals\n"
                                                                       "=NoKey\n"
                                                                       "+Profiles=(Name=\"Good\")\n"
                                                                       "+Profiles=(Name=\"Bad\"\n"
                                                                       "+Profiles=(Name=\"AlsoGood\")\n"
                                                                       "Odd:Key=1\n"
                                                                       "Broken=(Name=\"Bad\",Flag)\n"
                                                                       "[Unclosed\n"
                                                                       "Lost=1\n"
                                                                       "[Game]\n"
                                                                       "After=2\n"));
    const std::vector<std::string> Expected = {
        "Config/DefaultGame.ini:3: no '=' in the line",
        "Config/DefaultGame.ini:4: no key before '='",
        "Config/DefaultGame.ini:6: malformed struct value, no ')' closes the '(' at column 1 of the value",
        "Config/DefaultGame.ini:8: ':' in the key",
        "Config/DefaultGame.ini:9: malformed struct value, expected '=' after 'Flag' at column 17 of the value",
        "Config/DefaultGame.ini:10: unclosed section header, its keys are skipped",
    };
    const std::vector<VuskTest::FLogCapture::FLine> Lines = Log.GetLines();
    // The loop below indexes both lists, so a differing length has to stop the test here.
    ASSERT_EQ(Lines.size(), Expected.size());
    for (size_t Index = 0; Index < Expected.size(); ++Index)
    {
        EXPECT_EQ(Lines[Index].Text, Expected[Index]);
        EXPECT_EQ(Lines[Index].Verbosity, ELogVerbosity::Warning);
    }
    EXPECT_EQ(Config.GetString(TEXT("Game"), TEXT("Before")), FString(TEXT("1")));
    EXPECT_EQ(Config.GetString(TEXT("Game"), TEXT("After")), FString(TEXT("2")));
    EXPECT_EQ(Utf8(Config.GetValues(TEXT("Game"), TEXT("Profiles"))),
              (std::vector<std::string>{"(Name=\"Good\")", "(Name=\"AlsoGood\")"}));
    EXPECT_EQ(Config.GetLine(TEXT("Game"), TEXT("Profiles")), 7);
    // None of the bad lines may leave a trace under a shortened or empty key: Odd is what stands
    // before the ':', and the empty name is what "=NoKey" would have given.
    for (const TCHAR* Absent : {TEXT("Broken"), TEXT("Lost"), TEXT("Odd"), TEXT("NoEquals"), TEXT("")})
    {
        EXPECT_EQ(Config.GetValues(TEXT("Game"), Absent), nullptr) << FString(Absent).ToUtf8();
    }
    // Lost belongs to no section: neither to Game, which was open before the broken header, nor to
    // the name in that header.
    EXPECT_EQ(Config.GetValues(TEXT("Unclosed"), TEXT("Lost")), nullptr);
}

// A file of garbage says a screenful, not one warning per line, and still
// gives what it holds; a new load starts its count anew.
TEST(ConfigFileTest, CapsTheWarningsOfAFileAndCountsTheRest)
{
    std::string Text = "[Game]\nBefore=1\n";
    for (int Bad = 0; Bad < FConfigFile::MaxWarnings + 30; ++Bad)
    {
        Text += "garbage\n";
    }
    Text += "After=2\n";
    FConfigFile Config;
    {
        // The inner block ends this capture before the next one begins, so the last check sees the
        // second load alone.
        const VuskTest::FLogCapture Log(LogConfig);
        EXPECT_FALSE(Config.LoadFromString(TEXT("Big.ini"), Text));
        const std::vector<VuskTest::FLogCapture::FLine> Lines = Log.GetLines();
        // One line more than the limit, for the closing summary.
        ASSERT_EQ(Lines.size(), size_t(FConfigFile::MaxWarnings + 1));
        EXPECT_EQ(Lines.front().Text, "Big.ini:3: no '=' in the line");
        EXPECT_EQ(Lines[FConfigFile::MaxWarnings - 1].Text, "Big.ini:22: no '=' in the line");
        EXPECT_EQ(Lines.back().Text, "... and 30 more warnings in Big.ini");
        EXPECT_EQ(Lines.back().Verbosity, ELogVerbosity::Warning);
        EXPECT_EQ(Config.GetString(TEXT("Game"), TEXT("Before")), FString(TEXT("1")));
        EXPECT_EQ(Config.GetString(TEXT("Game"), TEXT("After")), FString(TEXT("2")));
    }
    const VuskTest::FLogCapture Log(LogConfig);
    // The same object loads again. Had the count of the first load remained, this warning would be
    // over the limit and not be printed.
    EXPECT_FALSE(Config.LoadFromString(TEXT("Small.ini"), "[Game]\nbad\n"));
    EXPECT_EQ(Log.Texts(), std::vector<std::string>{"Small.ini:2: no '=' in the line"});
}

TEST(ConfigFileTest, MissingFileIsOnlyNotFound)
{
    const VuskTest::FLogCapture Log(LogConfig);
    FConfigFile Config;
    // Fills the object first, so that the checks below show that a failed load also drops what an
    // earlier one left behind.
    Config.LoadFromString(TEXT("Stale.ini"), "[S]\nK=1\n");
    const VuskTest::FTempDir Dir;
    EXPECT_FALSE(Config.Load(Utf16((Dir.Path() / "NoSuchFolder" / "Missing.ini").string())));
    // Tells a missing file from a bad one. No warning is logged, so it is up to the caller whether
    // the absence matters.
    EXPECT_FALSE(Config.WasFound());
    EXPECT_EQ(Config.GetValues(TEXT("S"), TEXT("K")), nullptr);
    EXPECT_TRUE(Log.GetLines().empty());
}

// A real file: BOM, CRLF line ends, UTF-8 text and a line far past inih's
// usual 200-byte buffer.
TEST(ConfigFileTest, LoadsFileWithLongLinesAndUtf8)
{
    // Forty entries of about 40 characters each make one line of more than 1600 bytes. A comma
    // goes before each entry but the first, since the struct syntax allows no trailing one.
    std::string Responses;
    for (int Index = 0; Index < 40; ++Index)
    {
        Responses +=
            (Index ? "," : "") + std::string("(Channel=\"Channel") + std::to_string(Index) + "\",Response=ECR_Block)";
    }
    const VuskTest::FTempDir Dir;
    const std::string Path = (Dir.Path() / "Long.ini").string();
    // The literal is split before the "e" because a hex escape takes in as many hex digits as
    // follow, and e is one: \x9Fe would be a single, too large value. The last line has no line
    // end on purpose of the check on Last.
    VuskTest::WriteFile(Path, "\xEF\xBB\xBF[Profiles]\r\n"
                              "Greeting=Gr\xC3\xBC\xC3\x9F"
                              "e\r\n"
                              "+Profiles=(Name=\"Long\",CustomResponses=(" +
                                  Responses +
                                  "))\r\n"
                                  "Last=1");
    const VuskTest::FLogCapture Log(LogConfig);
    FConfigFile Config;
    EXPECT_TRUE(Config.Load(Utf16(Path)));
    EXPECT_TRUE(Config.WasFound());
    EXPECT_TRUE(Log.GetLines().empty());
    EXPECT_EQ(Config.GetDisplayName(), Utf16(Path));
    // The exact match also shows that the carriage return is not left at the end of the value.
    EXPECT_EQ(Config.GetString(TEXT("Profiles"), TEXT("Greeting")), FString(u"Gr\u00FC\u00DFe"));
    EXPECT_EQ(Config.GetString(TEXT("Profiles"), TEXT("Last")), FString(TEXT("1")));
    EXPECT_EQ(Config.GetLine(TEXT("Profiles"), TEXT("Last")), 4);

    const std::optional<FString> Long = Config.GetString(TEXT("Profiles"), TEXT("Profiles"));
    ASSERT_TRUE(Long);
    // The value comes back as plain text and is parsed here. Forty entries ending in Channel39
    // show that nothing was cut off.
    const FConfigStruct Profile = ParseOk(Long->ToUtf8());
    const std::vector<FConfigStruct>* List = Profile.GetList(TEXT("CustomResponses"));
    ASSERT_NE(List, nullptr);
    ASSERT_EQ(List->size(), 40u);
    EXPECT_EQ(Utf8(List->back().GetText(TEXT("Channel"))), "Channel39");
}

TEST(ConfigStructTest, ReadsNestedStructsAndLists)
{
    const FConfigStruct Profile =
        ParseOk("(Name=\"Projectile\",CollisionEnabled=QueryAndPhysics,ObjectTypeName=\"Projectile\","
                "CustomResponses=((Channel=\"WorldStatic\",Response=ECR_Block),(Channel=\"Pawn\",Response=ECR_Ignore)),"
                "Offset=(X=1.0,Y=(Inner=2)),None=())");
    std::vector<std::string> Names;
    for (const FConfigField& Field : Profile.Fields)
    {
        Names.push_back(Field.Name.ToUtf8());
    }
    // Fields keep the order in which they were written, and their names keep their letter case
    // although lookups ignore it.
    EXPECT_EQ(Names, (std::vector<std::string>{"Name", "CollisionEnabled", "ObjectTypeName", "CustomResponses",
                                               "Offset", "None"}));
    EXPECT_EQ(Utf8(Profile.GetText(TEXT("collisionenabled"))), "QueryAndPhysics");

    // Parentheses that hold further parentheses directly are a list; those that hold Name=Value
    // pairs, such as Offset, are a single struct.
    const std::vector<FConfigStruct>* Responses = Profile.GetList(TEXT("CustomResponses"));
    ASSERT_NE(Responses, nullptr);
    ASSERT_EQ(Responses->size(), 2u);
    EXPECT_EQ(Utf8((*Responses)[1].GetText(TEXT("Channel"))), "Pawn");
    EXPECT_EQ(Utf8((*Responses)[1].GetText(TEXT("Response"))), "ECR_Ignore");

    const FConfigStruct* Offset = Profile.GetStruct(TEXT("Offset"));
    ASSERT_NE(Offset, nullptr);
    ASSERT_NE(Offset->GetStruct(TEXT("Y")), nullptr);
    EXPECT_EQ(Utf8(Offset->GetStruct(TEXT("Y"))->GetText(TEXT("Inner"))), "2");
    // Empty parentheses as a field value can be asked for as a list: the pointer is there and the
    // list has no entries, unlike the null for a missing field.
    ASSERT_NE(Profile.GetList(TEXT("None")), nullptr);
    EXPECT_TRUE(Profile.GetList(TEXT("None"))->empty());

    // A field is read only as the kind it holds.
    EXPECT_EQ(Profile.GetText(TEXT("Offset")), nullptr);
    // A field of another kind gives the same null as a missing one, so a caller cannot tell the
    // two apart by this result.
    EXPECT_EQ(Profile.GetStruct(TEXT("Name")), nullptr);
    EXPECT_EQ(Profile.GetList(TEXT("Missing")), nullptr);
}

TEST(ConfigStructTest, ReadsTextValues)
{
    const struct
    {
        const char* Text;
        const char* Field;
        const char* Expected;
    } Cases[] = {
        {"(AxisName=\"MoveForward\",Key=W,Scale=1.000000)", "Scale", "1.000000"},
        {"(Name=\"a, (b) = c\",Next=1)", "Name", "a, (b) = c"},
        {"(Name=\"say \\\"hi\\\" \\\\ C:\\Path\")", "Name", "say \"hi\" \\ C:\\Path"},
        {"( A = two words , B = 2 )", "A", "two words"},
        {"(A=,B=2)", "A", ""},
        {"(A=\"\")", "A", ""},
        {"(Name=\"Gr\xC3\xBC\xC3\x9F"
         "e\")",
         "name",
         "Gr\xC3\xBC\xC3\x9F"
         "e"},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(Utf8(ParseOk(Case.Text).GetText(Utf16(Case.Field))), Case.Expected) << Case.Text;
    }
    EXPECT_TRUE(ParseOk("()").Fields.empty());
}

TEST(ConfigStructTest, RejectsMalformedValues)
{
    // Grows from the inside out: (A=1), then (A=(A=1)), up to 100 levels. The parser has to turn
    // this down with an error of its own instead of following the input to any depth.
    std::string Deep = "1";
    for (int Level = 0; Level < 100; ++Level)
    {
        Deep = "(A=" + Deep + ")";
    }
    // Columns count from 1 and point at the place to mend. In (L=((A=1),(B=2) the one ')' at the
    // end closes B's struct, so the innermost parenthesis still open is the list's at column 4,
    // and that one is named, not the outer one at column 1.
    const struct
    {
        std::string Text;
        const char* Error;
    } Cases[] = {
        {"A=1", "expected '(' at column 1"},
        {"(A=1", "no ')' closes the '(' at column 1"},
        {"(L=((A=1),(B=2)", "no ')' closes the '(' at column 4"},
        {"(A=1))", "unexpected text after the closing ')' at column 6"},
        {"(A 1)", "expected '=' after 'A' at column 4"},
        {"(=1)", "expected a field name at column 2"},
        {"(A=1,)", "expected a field name at column 6"},
        {"(A=\"open)", "unclosed quoted string at column 4"},
        {"(A=\"x\"y)", "expected ',' or ')' at column 7"},
        {"(A=x(y))", "unexpected '(' in a bare value at column 5"},
        {"(A=x\"y\")", "unexpected '\"' in a bare value at column 5"},
        {"(L=((A=1),B=2))", "a list holds only structs at column 11"},
        {Deep, "values nested too deep"},
    };
    for (const auto& Case : Cases)
    {
        FString Error;
        EXPECT_FALSE(FConfigStruct::Parse(Utf16(Case.Text), Error)) << Case.Text;
        // Looks for the text anywhere in the message, so words around it may change but the reason
        // and column may not.
        EXPECT_NE(Error.ToUtf8().find(Case.Error), std::string::npos) << Case.Text << " -> " << Error.ToUtf8();
    }
}
