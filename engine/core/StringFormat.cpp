/*
 * Expands a printf-style UTF-16 format into a string. PrintfV copies plain characters through and,
 * at each percent sign, has ReadSpec parse one conversion into an FFormatSpec, which
 * AppendConversion renders onto the output. One va_list is passed by reference through the
 * helpers, so arguments must be taken strictly in format order: a star width, a star precision,
 * then the value.
 */
#include "core/String.h"

#include <cstdio>
#include <string>

// printf over UTF-16 formats: numbers go through the C library's own
// formatting, %s and %c take UTF-16 text and are padded here.
namespace
{
struct FFormatSpec
{
    std::string Flags;
    // -1 means not given, here and for Precision; NarrowFormat then leaves the part out.
    int Width = -1;
    int Precision = -1;
    std::string Length;
    char Conversion = 0;
};

// Takes a star's value from the arguments, or reads decimal digits. With no digits it gives 0, so
// "%.f" has a precision of 0.
int ReadNumber(const TCHAR*& Cursor, va_list& Arguments)
{
    if (*Cursor == u'*')
    {
        ++Cursor;
        return va_arg(Arguments, int);
    }
    int Value = 0;
    while (*Cursor >= u'0' && *Cursor <= u'9')
    {
        Value = Value * 10 + (*Cursor++ - u'0');
    }
    return Value;
}

FFormatSpec ReadSpec(const TCHAR*& Cursor, va_list& Arguments)
{
    FFormatSpec Spec;
    // Flags are read before the width, so a leading zero is a flag: "%08.3f" gives Flags "0",
    // Width 8, Precision 3 and Conversion 'f'.
    while (*Cursor == u'-' || *Cursor == u'+' || *Cursor == u' ' || *Cursor == u'#' || *Cursor == u'0')
    {
        Spec.Flags += static_cast<char>(*Cursor++);
    }
    if (*Cursor == u'*' || (*Cursor >= u'0' && *Cursor <= u'9'))
    {
        Spec.Width = ReadNumber(Cursor, Arguments);
    }
    if (*Cursor == u'.')
    {
        ++Cursor;
        Spec.Precision = ReadNumber(Cursor, Arguments);
    }
    while (*Cursor == u'l' || *Cursor == u'h' || *Cursor == u'z' || *Cursor == u'j' || *Cursor == u't')
    {
        Spec.Length += static_cast<char>(*Cursor++);
    }
    // The cursor stays on the terminator when the format ends here, so no caller steps past it.
    Spec.Conversion = *Cursor ? static_cast<char>(*Cursor++) : 0;
    return Spec;
}

void AppendPadded(std::u16string& Out, std::u16string_view Text, const FFormatSpec& Spec)
{
    // The cut comes before the padding is worked out: "%5.2s" with "abc" gives three spaces and
    // "ab".
    if (Spec.Precision >= 0 && static_cast<size_t>(Spec.Precision) < Text.size())
    {
        Text = Text.substr(0, static_cast<size_t>(Spec.Precision));
    }
    const size_t Padding = Spec.Width > 0 && static_cast<size_t>(Spec.Width) > Text.size()
                               ? static_cast<size_t>(Spec.Width) - Text.size()
                               : 0;
    const bool bLeft = Spec.Flags.find('-') != std::string::npos;
    if (!bLeft)
    {
        Out.append(Padding, u' ');
    }
    Out += Text;
    if (bLeft)
    {
        Out.append(Padding, u' ');
    }
}

// Rebuilds the spec as a char format. A star's value is written out as digits, because its
// argument is already taken and snprintf is passed only the number.
std::string NarrowFormat(const FFormatSpec& Spec)
{
    std::string Format = "%" + Spec.Flags;
    if (Spec.Width >= 0)
    {
        Format += std::to_string(Spec.Width);
    }
    if (Spec.Precision >= 0)
    {
        Format += "." + std::to_string(Spec.Precision);
    }
    return Format + Spec.Length + Spec.Conversion;
}

template <typename T>
void AppendNumber(std::u16string& Out, const FFormatSpec& Spec, T Value)
{
    char Buffer[128];
    // snprintf returns the length the whole text needed, which can exceed the buffer, so the view
    // is capped at the 127 characters that fit.
    const int Written = std::snprintf(Buffer, sizeof(Buffer), NarrowFormat(Spec).c_str(), Value);
    if (Written > 0)
    {
        Out += FString::FromUtf8(std::string_view(Buffer, std::min<size_t>(Written, sizeof(Buffer) - 1)));
    }
}

// The type read by va_arg must match what Length tells snprintf to expect, so both are chosen from
// the same spec.
void AppendInteger(std::u16string& Out, const FFormatSpec& Spec, va_list& Arguments)
{
    const bool bSigned = Spec.Conversion == 'd' || Spec.Conversion == 'i';
    if (Spec.Length == "ll" || Spec.Length == "j")
    {
        bSigned ? AppendNumber(Out, Spec, va_arg(Arguments, long long))
                : AppendNumber(Out, Spec, va_arg(Arguments, unsigned long long));
    }
    else if (Spec.Length == "l" || Spec.Length == "z" || Spec.Length == "t")
    {
        bSigned ? AppendNumber(Out, Spec, va_arg(Arguments, long))
                : AppendNumber(Out, Spec, va_arg(Arguments, unsigned long));
    }
    else
    {
        // Lengths "h" and "hh" come here too: variadic shorts and chars arrive promoted to int,
        // and snprintf narrows them again.
        bSigned ? AppendNumber(Out, Spec, va_arg(Arguments, int))
                : AppendNumber(Out, Spec, va_arg(Arguments, unsigned));
    }
}

void AppendConversion(std::u16string& Out, const FFormatSpec& Spec, va_list& Arguments)
{
    switch (Spec.Conversion)
    {
    case 's':
    {
        const TCHAR* Text = va_arg(Arguments, const TCHAR*);
        AppendPadded(Out, Text ? std::u16string_view(Text) : std::u16string_view(u"(null)"), Spec);
        break;
    }
    case 'c':
    {
        // A UTF-16 unit is promoted to int when passed as a variadic argument, so it is read as
        // int and narrowed back.
        const TCHAR Character = static_cast<TCHAR>(va_arg(Arguments, int));
        AppendPadded(Out, std::u16string_view(&Character, 1), Spec);
        break;
    }
    case 'd':
    case 'i':
    case 'u':
    case 'x':
    case 'X':
    case 'o': AppendInteger(Out, Spec, Arguments); break;
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G': AppendNumber(Out, Spec, va_arg(Arguments, double)); break;
    case 'p': AppendNumber(Out, Spec, va_arg(Arguments, void*)); break;
    case '%': Out += u'%'; break;
    default:
        // An unknown conversion is shown as written rather than consuming an argument.
        Out += FString::FromUtf8(NarrowFormat(Spec));
        break;
    }
}
} // namespace

FString FString::PrintfV(const TCHAR* Format, va_list Arguments)
{
    std::u16string Out;
    if (!Format)
    {
        return FString();
    }
    // The copy leaves the caller's list unread. It also keeps the true va_list type: where that is
    // an array, the parameter has decayed to a pointer and could not bind to the helpers'
    // va_list&.
    va_list Local;
    va_copy(Local, Arguments);
    for (const TCHAR* Cursor = Format; *Cursor;)
    {
        if (*Cursor != u'%')
        {
            Out += *Cursor++;
            continue;
        }
        ++Cursor;
        const FFormatSpec Spec = ReadSpec(Cursor, Local);
        if (Spec.Conversion == 0)
        {
            // A format that ends inside a conversion loses that piece: "100%" gives "100". Leaving
            // by break still reaches va_end.
            break;
        }
        AppendConversion(Out, Spec, Local);
    }
    va_end(Local);
    return FString(std::move(Out));
}
