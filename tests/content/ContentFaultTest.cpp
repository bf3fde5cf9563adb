// Faults in content files: each is reported once, naming the file, the line
// and the field, and its package fails as missing content does: null, and
// nothing of it findable, not even what came before the fault.
#include "ContentFolder.h"

#include "object/UObjectGlobals.h"

#include <gmock/gmock.h>

namespace
{
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using VuskTest::ContentFolderTest;

// One row is one package file with exactly one fault in it, since the test accepts a single error
// per file. The bad value has to break the rule by itself: 1e39, for example, is above the largest
// float, about 3.4e38.
struct FFaultCase
{
    // Only a label, printed when an expectation of the row fails.
    const char* What;
    // The file of the package "/Game/Case<N>", whose object Thing is asked
    // for; $P stands for the package's name, in the message too.
    const char* Text;
    int Line;
    // The path from the top of the file to the faulty value, with array entries counted from 0.
    // Empty when the fault belongs to the file as a whole, as with malformed JSON, and the message
    // then follows the line number directly.
    const char* Field;
    // Needs to be only a part of the reported text, so a row can leave out wording it does not
    // care about. The file that ends early gives just the words malformed JSON and not the
    // parser's details.
    const char* Message;
};

// Objects[0] is always the entry that has the fault, unless the case says.
const FFaultCase FaultCases[] = {
    {"malformed JSON", "{\"Objects\": [\n  {\"Name\": \"Thing\", \"Kind\": \"SoundBase\" \"Duration\": 1}\n]}", 2, "",
     "malformed JSON: syntax error while parsing object - unexpected string literal; expected '}'"},
    {"a file that ends early", "{\"Objects\": [\n  {\"Name\": \"Thing\",", 2, "", "malformed JSON"},
    {"a field given twice",
     "{\"Objects\": [\n  {\"Name\": \"Thing\", \"Kind\": \"SoundBase\",\n   \"Duration\": 1, \"Duration\": 2}]}", 3,
     "Objects[0].Duration", "is given twice"},
    {"no object at the top", "[\n  1\n]", 1, "", "should be an object, not an array"},
    {"an unknown field at the top", "{\"Objects\": [],\n \"Extra\": 1}", 2, "Extra",
     "is not a field of a package file"},
    {"an unknown field of an entry",
     "{\"Objects\": [\n  {\"Name\": \"Thing\", \"Kind\": \"SoundBase\", \"Duration\": 1,\n   \"Colour\": \"red\"}]}", 3,
     "Objects[0].Colour", "is not a field of a SoundBase"},
    {"a missing field", "{\"Objects\": [\n  {\"Name\": \"Thing\", \"Kind\": \"SoundBase\"}]}", 2, "Objects[0].Duration",
     "is missing"},
    {"an unknown kind", "{\"Objects\": [\n  {\"Name\": \"Thing\",\n   \"Kind\": \"Sound\"}]}", 3, "Objects[0].Kind",
     "\"Sound\" is not a kind of content; the kinds are Texture2D, SoundBase, AnimMontage, SkeletalMesh, Class, Level"},
    {"a value of the wrong kind",
     "{\"Objects\": [\n  {\"Name\": \"Thing\", \"Kind\": \"SoundBase\",\n   \"Duration\": \"long\"}]}", 3,
     "Objects[0].Duration", "should be a number, not a string"},
    // A member's line is its key's.
    {"a negative length",
     "{\"Objects\": [\n  {\"Name\": \"Thing\", \"Kind\": \"AnimMontage\", \"SequenceLength\":\n -1}]}", 2,
     "Objects[0].SequenceLength", "should not be negative"},
    // The lexer has read the line break after the number when it ends it.
    {"a number too large for a float",
     "{\"Objects\": [{\"Name\": \"Thing\", \"Kind\": \"SkeletalMesh\", \"Sockets\": [{\"Name\": \"Grip\", \"Scale\": "
     "[\n  "
     "1e39\n  , 1, 1]}]}]}",
     2, "Objects[0].Sockets[0].Scale[0]", "is too large for a float"},
    {"a vector of two numbers",
     "{\"Objects\": [{\"Name\": \"Thing\", \"Kind\": \"SkeletalMesh\", \"Sockets\": [\n  {\"Name\": \"Grip\",\n   "
     "\"Location\": [1, 2]}]}]}",
     3, "Objects[0].Sockets[0].Location", "should hold 3 numbers, not 2"},
    {"a name that parts a path",
     "{\"Objects\": [\n  {\"Name\": \"Thing.Sub\", \"Kind\": \"SoundBase\", \"Duration\": 1}]}", 2, "Objects[0].Name",
     "\"Thing.Sub\" is not an object name"},
    {"a name of the engine's",
     "{\"Objects\": [\n  {\"Name\": \"Default__Thing\", \"Kind\": \"SoundBase\", \"Duration\": 1}]}", 2,
     "Objects[0].Name", "names starting with Default__ are the engine's"},
    {"two objects of one name",
     "{\"Objects\": [\n  {\"Name\": \"Thing\", \"Kind\": \"SoundBase\", \"Duration\": 1},\n  {\"Name\": \"Thing\", "
     "\"Kind\": "
     "\"SoundBase\", \"Duration\": 2}]}",
     3, "Objects[1].Name", "an object named Thing is already in this file"},
    {"an image outside the content",
     "{\"Objects\": [\n  {\"Name\": \"Thing\", \"Kind\": \"Texture2D\", \"Image\": \"../Secret.png\"}]}", 2,
     "Objects[0].Image", "\"../Secret.png\" cannot name a file beside the package file: it has a '..' part"},
    {"a parent that does not exist",
     "{\"Objects\": [\n  {\"Name\": \"Thing\", \"Kind\": \"Class\",\n   \"Parent\": \"/Game/Nowhere.Nothing_C\"}]}", 3,
     "Objects[0].Parent", "refers to /Game/Nowhere.Nothing_C, which does not exist"},
    {"a parent that is not a class",
     "{\"Objects\": [\n  {\"Name\": \"Shot\", \"Kind\": \"SoundBase\", \"Duration\": 1},\n  {\"Name\": \"Thing\", "
     "\"Kind\": "
     "\"Class\", \"Parent\": \"$P.Shot\"}]}",
     3, "Objects[1].Parent", "$P.Shot is a SoundBase, not a Class"},
    {"a parent of the engine's own kinds",
     "{\"Objects\": [\n  {\"Name\": \"Thing\", \"Kind\": \"Class\", \"Parent\": \"/Script/CoreUObject.Class\"}]}", 2,
     "Objects[0].Parent", "Class is one of the engine's own kinds of object"},
    {"an unknown property",
     "{\"Objects\": [{\"Name\": \"Thing\", \"Kind\": \"Class\", \"Parent\": \"/Script/vusk.vuskCharacter\",\n  "
     "\"Defaults\": "
     "{\n    \"FireNoise\": null}}]}",
     3, "Objects[0].Defaults.FireNoise", "vuskCharacter has no property FireNoise"},
    {"a property content may not edit",
     "{\"Objects\": [{\"Name\": \"Thing\", \"Kind\": \"Class\", \"Parent\": \"/Script/vusk.vuskCharacter\",\n  "
     "\"Defaults\": "
     "{\"Mesh1P\": null}}]}",
     2, "Objects[0].Defaults.Mesh1P", "property Mesh1P of vuskCharacter is not editable by content"},
    {"a flag given as a number",
     "{\"Objects\": [{\"Name\": \"Thing\", \"Kind\": \"Class\", \"Parent\": \"/Script/vusk.vuskCharacter\",\n  "
     "\"Defaults\": "
     "{\"bUsingMotionControllers\": 1}}]}",
     2, "Objects[0].Defaults.bUsingMotionControllers", "should be a boolean, not a number"},
    {"a reference to an object of another class",
     "{\"Objects\": [{\"Name\": \"Thing\", \"Kind\": \"Class\", \"Parent\": \"/Script/vusk.vuskCharacter\",\n  "
     "\"Defaults\": "
     "{\"FireSound\": \"/Script/vusk.vuskProjectile\"}}]}",
     2, "Objects[0].Defaults.FireSound", "/Script/vusk.vuskProjectile is a Class, not a SoundBase"},
    {"a class not derived from what the property takes",
     "{\"Objects\": [{\"Name\": \"Thing\", \"Kind\": \"Class\", \"Parent\": \"/Script/vusk.vuskCharacter\",\n  "
     "\"Defaults\": "
     "{\"ProjectileClass\": \"/Script/Engine.Actor\"}}]}",
     2, "Objects[0].Defaults.ProjectileClass", "/Script/Engine.Actor is not a class derived from vuskProjectile"},
    {"a reference to content that does not exist",
     "{\"Objects\": [{\"Name\": \"Thing\", \"Kind\": \"Class\", \"Parent\": \"/Script/vusk.vuskCharacter\",\n  "
     "\"Defaults\": "
     "{\n\"FireAnimation\": \"/Game/Missing/Fire.Fire\"}}]}",
     3, "Objects[0].Defaults.FireAnimation", "refers to /Game/Missing/Fire.Fire, which does not exist"},
    {"a vector of the wrong length",
     "{\"Objects\": [{\"Name\": \"Thing\", \"Kind\": \"Class\", \"Parent\": \"/Script/vusk.vuskCharacter\",\n  "
     "\"Defaults\": "
     "{\"GunOffset\": [1, 2, 3, 4]}}]}",
     2, "Objects[0].Defaults.GunOffset", "should hold 3 numbers, not 4"},
    {"a subobject the parent lacks",
     "{\"Objects\": [{\"Name\": \"Thing\", \"Kind\": \"Class\", \"Parent\": \"/Script/vusk.vuskCharacter\",\n  "
     "\"Subobjects\": "
     "{\"Mesh1P\": {}}}]}",
     2, "Objects[0].Subobjects.Mesh1P", "vuskCharacter has no default subobject Mesh1P"},
    {"a subobject's reference of the wrong class",
     "{\"Objects\": [{\"Name\": \"Shot\", \"Kind\": \"SoundBase\", \"Duration\": 1},\n  {\"Name\": \"Thing\", "
     "\"Kind\": \"Class\", "
     "\"Parent\": \"/Script/vusk.vuskCharacter\",\n  \"Subobjects\": {\"CharacterMesh1P\": {\n  \"SkeletalMesh\": "
     "\"$P.Shot\"}}}]}",
     4, "Objects[1].Subobjects.CharacterMesh1P.SkeletalMesh", "$P.Shot is a SoundBase, not a SkeletalMesh"},
    {"an event the parent lacks",
     "{\"Objects\": [{\"Name\": \"Thing\", \"Kind\": \"Class\", \"Parent\": \"/Script/vusk.vuskCharacter\",\n  "
     "\"Events\": "
     "{\"ReceiveTick\": []}}]}",
     2, "Objects[0].Events.ReceiveTick", "vuskCharacter has no event ReceiveTick"},
    {"an unknown statement",
     "{\"Objects\": [{\"Name\": \"Thing\", \"Kind\": \"Class\", \"Parent\": \"/Script/vusk.vuskCharacter\",\n  "
     "\"Events\": "
     "{\"ReceiveBeginPlay\": [\n    {\"Print\": \"hello\"}]}}]}",
     3, "Objects[0].Events.ReceiveBeginPlay[0].Print", "is not a field of a statement"},
    {"a reference to an object below it in its own file",
     "{\"Objects\": [{\"Name\": \"Thing\", \"Kind\": \"Class\", \"Parent\": \"/Script/vusk.vuskCharacter\",\n  "
     "\"Defaults\": "
     "{\"FireSound\": \"$P.Shot\"}},\n  {\"Name\": \"Shot\", \"Kind\": \"SoundBase\", \"Duration\": 1}]}",
     2, "Objects[0].Defaults.FireSound", "refers to $P.Shot, which is not above it in its own package file"},
    {"a placed class that is not an actor",
     "{\"Objects\": [{\"Name\": \"Thing\", \"Kind\": \"Level\", \"Actors\": [\n  {\"Class\": "
     "\"/Script/Engine.SoundBase\"}]}]}",
     2, "Objects[0].Actors[0].Class", "/Script/Engine.SoundBase is not a class derived from Actor"},
    {"a placed class that is not placeable",
     "{\"Objects\": [{\"Name\": \"Thing\", \"Kind\": \"Level\", \"Actors\": [\n  {\"Class\": "
     "\"/Script/Engine.GameModeBase\"}]}]}",
     2, "Objects[0].Actors[0].Class", "GameModeBase cannot be placed in a level: it is not placeable"},
    {"settings for a component the class lacks",
     "{\"Objects\": [{\"Name\": \"Thing\", \"Kind\": \"Level\", \"Actors\": [\n  {\"Class\": "
     "\"/Script/Engine.BoxActor\", "
     "\"Components\": {\n    \"Box\": {}}}]}]}",
     3, "Objects[0].Actors[0].Components.Box", "BoxActor has no primitive component Box"},
    {"a box size for a component that is not a box",
     "{\"Objects\": [{\"Name\": \"Thing\", \"Kind\": \"Level\", \"Actors\": [\n  {\"Class\": "
     "\"/Script/vusk.vuskCharacter\", "
     "\"Components\": {\"CollisionCylinder\": {\n    \"BoxExtent\": [1, 1, 1]}}}]}]}",
     3, "Objects[0].Actors[0].Components.CollisionCylinder.BoxExtent", "CollisionCylinder is not a box"},
    {"an unknown collision profile",
     "{\"Objects\": [{\"Name\": \"Thing\", \"Kind\": \"Level\", \"Actors\": [\n  {\"Class\": "
     "\"/Script/Engine.BoxActor\", "
     "\"Components\": {\"BoxComponent\": {\n    \"CollisionProfile\": \"Jelly\"}}}]}]}",
     3, "Objects[0].Actors[0].Components.BoxComponent.CollisionProfile",
     "\"Jelly\" is not a collision profile of the project"},
    {"a mass of nothing",
     "{\"Objects\": [{\"Name\": \"Thing\", \"Kind\": \"Level\", \"Actors\": [\n  {\"Class\": "
     "\"/Script/Engine.BoxActor\", "
     "\"Components\": {\"BoxComponent\": {\n    \"MassInKg\": 0}}}]}]}",
     3, "Objects[0].Actors[0].Components.BoxComponent.MassInKg", "should be more than 0"},
    {"two actors of one name",
     "{\"Objects\": [{\"Name\": \"Thing\", \"Kind\": \"Level\", \"Actors\": [\n  {\"Class\": "
     "\"/Script/Engine.BoxActor\", "
     "\"Name\": \"Wall\"},\n  {\"Class\": \"/Script/Engine.BoxActor\", \"Name\": \"Wall\"}]}]}",
     3, "Objects[0].Actors[1].Name", "another actor of the level is named Wall"},
    {"a game mode that is not one",
     "{\"Objects\": [{\"Name\": \"Thing\", \"Kind\": \"Level\",\n  \"WorldSettings\": {\"DefaultGameMode\": "
     "\"/Script/Engine.Actor\"}}]}",
     2, "Objects[0].WorldSettings.DefaultGameMode", "/Script/Engine.Actor is not a class derived from GameModeBase"},
};

// Adds nothing to the fixture and only gives the fault tests a suite name of their own.
class ContentFaults : public ContentFolderTest
{};

TEST_F(ContentFaults, EachFaultNamesItsFileLineAndFieldAndTheLoadFails)
{
    // The rows share one test, so the checks are EXPECTs: a row that fails is reported by its
    // label and the rows after it still run.
    for (size_t Index = 0; Index < std::size(FaultCases); ++Index)
    {
        const FFaultCase& Case = FaultCases[Index];
        // Each row gets a package of its own, from /Game/Case0 upwards, so no row can find what
        // another one loaded. Nothing depends on a row's number, and rows may be added or moved
        // freely.
        const std::string Package = "Case" + std::to_string(Index);
        // Puts the package's real path in place of each $P, in the file's text and in the expected
        // message alike. For row 3 the text $P.Shot would become /Game/Case3.Shot. The text is
        // taken by value, so the table stays as it is.
        const auto Named = [&Package](std::string Text) {
            // The search starts again from the beginning after each replacement. It ends because
            // the inserted path holds no $P itself.
            for (size_t At = Text.find("$P"); At != std::string::npos; At = Text.find("$P"))
            {
                Text.replace(At, 2, "/Game/" + Package);
            }
            return Text;
        };
        Write(Package + ".json", Named(Case.Text));
        // A new capture for each row, so that the errors of earlier rows are not counted against
        // this one.
        const VuskTest::FLogCapture Lines(LogContent);
        // Asks for a plain UObject, which any kind of content would satisfy. Null can therefore
        // only mean that the load failed, not that the object had another class.
        EXPECT_EQ(Load<UObject>("/Game/" + Package + ".Thing"), nullptr) << Case.What;
        // Builds the start that the error must have. For the unknown kind, which is row 7, it is
        // the path of Case7.json followed by :3: Objects[0].Kind: and a space.
        std::string Where = PathOf(Package + ".json") + ":" + std::to_string(Case.Line) + ": ";
        // Looks at the first character, which is the terminator when Field is empty.
        if (*Case.Field)
        {
            Where += std::string(Case.Field) + ": ";
        }
        // A list of one matcher also demands that there is only one error, so a fault that sets
        // off follow-up reports fails here. AllOf has no using declaration and is found through
        // its arguments, whose types belong to the testing namespace.
        EXPECT_THAT(Lines.Texts(ELogVerbosity::Error),
                    ElementsAre(AllOf(StartsWith(Where), HasSubstr(Named(Case.Message)))))
            << Case.What;
        // Not even the objects before the fault, nor the package itself.
        EXPECT_EQ(FindPackage(FString(std::string_view("/Game/" + Package))), nullptr) << Case.What;
    }
}

TEST_F(ContentFaults, AFileNestedWithoutEndIsRefusedAtItsDepth)
{
    Write("Deep.json", "{\"Objects\": " + std::string(100, '[') + std::string(100, ']') + "}");
    EXPECT_EQ(Load<UObject>("/Game/Deep.Thing"), nullptr);
    // The expected start breaks off after Objects[0], so the test does not fix how the rest of so
    // deep a path is written.
    EXPECT_THAT(Errors(), ElementsAre(AllOf(StartsWith(PathOf("Deep.json") + ":1: Objects[0]"),
                                            HasSubstr("nests more than 64 objects and arrays deep"))));
}

// A package that refers to another that refers back: the inner one fails
// at its reference back, and the outer one then at its own reference.
TEST_F(ContentFaults, PackagesThatReferToEachOtherInACircleFail)
{
    Write("Circle/Hero.json", R"({"Objects": [
  {"Name": "Hero_C", "Kind": "Class", "Parent": "/Script/vusk.vuskCharacter",
   "Defaults": {"FireSound": "/Game/Circle/Sounds.Shot"}}]})");
    Write("Circle/Sounds.json", R"({"Objects": [
  {"Name": "Shot", "Kind": "SoundBase", "Duration": 1},
  {"Name": "Echo_C", "Kind": "Class",
   "Parent": "/Game/Circle/Hero.Hero_C"}]})");
    // Starting from Hero fixes which package is the outer one. Its FireSound loads Sounds, whose
    // Echo_C asks for Hero_C while Hero is still unfinished.
    EXPECT_EQ(Load<UClass>("/Game/Circle/Hero.Hero_C"), nullptr);
    // The inner fault comes first because it is reported while the outer package is still
    // resolving its reference. The outer error says that Shot does not exist, since a package that
    // failed to load counts as missing.
    EXPECT_THAT(Errors(),
                ElementsAre(AllOf(StartsWith(PathOf("Circle/Sounds.json") + ":4: Objects[1].Parent: "),
                                  HasSubstr("whose package is still loading")),
                            AllOf(StartsWith(PathOf("Circle/Hero.json") + ":3: Objects[0].Defaults.FireSound: "),
                                  HasSubstr("refers to /Game/Circle/Sounds.Shot, which does not exist"))));
    // Shot came before the faulty entry in its file, and must still be gone along with its
    // package.
    EXPECT_EQ(FindObjectByPath(FString(TEXT("/Game/Circle/Sounds.Shot"))), nullptr);
}

// A failed package leaves the packages it loaded on the way as they are:
// they are whole.
TEST_F(ContentFaults, PackagesLoadedOnTheWayToAFaultStay)
{
    // This package has no fault and no reference to Hero, so it can be complete before Hero fails.
    Write("Sounds.json", R"({"Objects": [{"Name": "Shot", "Kind": "SoundBase", "Duration": 1}]})");
    // FireSound is a valid reference that brings in the Sounds package, and BaseLookUpRate is the
    // default that makes Hero fail.
    Write("Hero.json", R"({"Objects": [
  {"Name": "Hero_C", "Kind": "Class", "Parent": "/Script/vusk.vuskCharacter",
   "Defaults": {"FireSound": "/Game/Sounds.Shot", "BaseLookUpRate": 1}}]})");
    EXPECT_EQ(Load<UClass>("/Game/Hero.Hero_C"), nullptr);
    // Only Hero's own fault may be reported; loading Sounds adds no error.
    EXPECT_EQ(Errors().size(), 1u);
    // Looks the object up and does not use Load, which could read the file again and would then
    // prove nothing about what the failed load left behind.
    EXPECT_NE(FindObjectByPath(FString(TEXT("/Game/Sounds.Shot"))), nullptr);
}
} // namespace
