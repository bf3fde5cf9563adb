#pragma once

// The project's content, loaded from its files on demand and once.
//
// A content path "/Game/A/B/Name.Object" names the object Object of the
// package "/Game/A/B/Name", whose file is Content/A/B/Name.json. Every part
// of the path between '/' must be a plain name: a path with an empty, "." or
// ".." part, a backslash or a control character could reach outside
// Content/, and is refused, once, with an error naming it. Package files are
// JSON, nested at most 64 objects and arrays deep:
//
//     {
//       "Objects": [
//         {"Name": "Crosshair", "Kind": "Texture2D", "Image": "Crosshair.png"},
//         {"Name": "Shot", "Kind": "SoundBase", "Duration": 0.5}
//       ]
//     }
//
// Each entry has a Name (an object name: no '.', ':', '/', '\' and not
// "None" or "Default__..."), a Kind and the fields of its kind, no others:
//   Texture2D    Image: a PNG file beside the package file (a plain relative
//                path). An image that cannot be read or decoded leaves the
//                texture without its render resource, with a warning.
//   SoundBase    Duration: seconds, not negative.
//   AnimMontage  SequenceLength: seconds, not negative.
//   SkeletalMesh Sockets (optional): [{"Name", "Location", "Rotation",
//                "Scale"}], the last three optional; Bounds (optional):
//                {"Origin", "BoxExtent", "SphereRadius"}.
//   Class        a content class: Parent, the class it derives from by its
//                path (a reflected class, "/Script/vusk.vuskCharacter", or
//                another content class); Defaults (optional), its objects'
//                values by property name; Subobjects (optional), values by
//                property name on the parent's default subobjects, each named
//                by its subobject name ("CharacterMesh1P", not the property
//                Mesh1P that holds it); Events (optional), a body for each
//                script event the parent declares, by event name: a list of
//                statements, of which there is one, {"Log": "text"}, written
//                at Display to LogBlueprintUserMessages as "[object] text".
//   Level        a level (see LevelData.h).
// Vectors are [X, Y, Z], rotators [Pitch, Yaw, Roll]. A value takes the form
// of its property: true or false for a boolean (a one-bit flag included), a
// number for a float, an array of numbers for a structure of floats (a
// vector), a content path for an object reference and a class path for a
// class reference (or null for none). Only properties that content may edit
// take values: editable, not edit-const.
//
// References. A path names content in memory or in another package, which
// then loads, or an object above it in its own package file. Packages may
// not refer to each other in a circle.
//
// Faults. A fault in a file (malformed JSON, a field given twice, an unknown
// field, a value of the wrong kind, a reference to content that does not
// exist or of a class the field does not take) is logged once as an error
// naming the file, the line and the field ("<file>:12: Objects[0].Defaults.
// FireSound: ..."). The package then stays failed for the run: it is not
// read again, and every object in it is missing, as missing content is
// (loads give null and their callers report). Objects are made away from
// their package and put in it only once the whole file has loaded, so
// nothing half-made can be found. A package file that is not there is
// missing content, logged only at Log verbosity, and stays missing.
//
// Lifetime. Loaded packages stay for the run: the loader holds their objects
// for the collector, so a collection never takes loaded content, and a
// package answers from memory after its load.

#include "object/ContentLookup.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace Engine::Detail
{
class FHeldContent;
}

class FContentLoader final : public IContentProvider
{
public:
    // ContentDir is the folder "/Game/" names, ending in '/'.
    explicit FContentLoader(FString InContentDir);
    ~FContentLoader() override;
    FContentLoader(const FContentLoader&) = delete;
    FContentLoader& operator=(const FContentLoader&) = delete;

    // Paths outside "/Game/" are not content files: they give null, without
    // a message. A package is always read from its own file: a caller's
    // Filename and LoadFlags change nothing. On the game thread.
    UObject* LoadPackageAndFind(const FString& PathName, const TCHAR* Filename, uint32 LoadFlags) override;

    // The package's file is being read (a reference back to it is a circle).
    bool IsLoading(const FString& PackageName) const;
    const FString& GetContentDir() const { return ContentDir; }

private:
    enum class EPackageState : uint8
    {
        Loading,
        Loaded,
        Failed,
    };

    // True once the package has loaded; a package asked for before is not
    // read again.
    bool LoadPackage(const FString& PackageName, const FString& RequestedPath);
    bool ReadPackage(const FString& PackageName, const FString& RequestedPath);
    // Each refused path is reported once.
    bool IsRefused(const FString& PathName);

    FString ContentDir;
    std::unordered_map<std::u16string, EPackageState> States;
    std::unordered_set<std::u16string> RefusedPaths;
    // Made with the first package that loads, when the collector's classes
    // exist for certain.
    std::unique_ptr<Engine::Detail::FHeldContent> Held;
    uint32 NextStagingNumber = 0;
};
