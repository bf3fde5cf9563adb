#pragma once

#include "core/String.h"

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

struct FConfigField;

// A configuration value with named fields, in the engine's struct form:
//
//   (Name="Projectile",CollisionEnabled=QueryAndPhysics,ObjectTypeName="Projectile",
//    CustomResponses=((Channel="WorldStatic",Response=ECR_Block),(Channel="Pawn",Response=ECR_Ignore)))
//
// - A struct is '(' then Field=Value pairs separated by ',' then ')'.
// - A field name is letters, digits and '_'; names compare ignoring letter
//   case and the fields keep the order in which they are written.
// - A value is one of:
//     a bare word or number: everything up to the next ',' or ')', without
//       the spaces around it; it may be empty and holds no '(' or '"';
//     a quoted string: "..." where \" stands for '"' and \\ for '\'; any
//       other backslash stays as written, and ',' '(' ')' are plain text;
//     a nested struct: (Field=Value,...);
//     a list of structs: ((...),(...)); "()" is an empty list.
// - Spaces and tabs may stand around names, values and punctuation.
// - Nothing but spaces may follow the closing ')'.
struct FConfigStruct
{
    std::vector<FConfigField> Fields;

    // The struct written in Text, or nothing with Error saying what is wrong
    // and at which column (counted from 1).
    static std::optional<FConfigStruct> Parse(const FString& Text, FString& Error);

    // The first field of that name when it holds that kind of value, else null.
    const FString* GetText(const FString& Field) const;
    const FConfigStruct* GetStruct(const FString& Field) const;
    const std::vector<FConfigStruct>* GetList(const FString& Field) const;

private:
    const FConfigField* Find(const FString& Field) const;
};

struct FConfigField
{
    FString Name;
    std::variant<FString, FConfigStruct, std::vector<FConfigStruct>> Value;
};

namespace Engine::Detail
{
// The conversions behind FConfigFile's typed getters, for the text fields of
// struct values too. Bool takes True/False/1/0/Yes/No in any letter case; a
// float is a finite decimal number as written by the engine ("1.000000").
std::optional<bool> ParseConfigBool(std::u16string_view Text);
std::optional<float> ParseConfigFloat(std::u16string_view Text);
} // namespace Engine::Detail
