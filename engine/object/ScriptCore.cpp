/*
 * Evaluates the bytecode expressions of a call's arguments and starts reflected calls from native
 * code. FFrame::Step takes one token byte and runs its handler from a fixed table; the handler
 * reads any operands at the code position and writes its value into Result. ProcessEvent builds a
 * frame with no code, so a native function reads its arguments from the parameter block instead.
 */
#include "core/Fatal.h"
#include "core/Math.h"
#include "object/Function.h"
#include "object/ObjectLog.h"
#include "object/Stack.h"

#include <array>

namespace
{
// A null Result means the value is not wanted. Handlers read their operands before calling this,
// so the code position advances either way.
template <class T>
void WriteResult(void* Result, const T& Value)
{
    if (Result)
    {
        std::memcpy(Result, &Value, sizeof(T));
    }
}

void ExecLocalVariable(UObject*, FFrame& Stack, void* Result)
{
    UProperty* const Property = Stack.ReadCode<UProperty*>();
    Stack.MostRecentProperty = Property;
    // Recorded even without a Result, so that StepCompiledInRef can hand out the local itself
    // instead of a copy.
    Stack.MostRecentPropertyAddress = Property->ContainerPtrToValuePtr<uint8>(Stack.Locals);
    if (Result)
    {
        Property->CopyCompleteValueToScriptVM(Result, Stack.MostRecentPropertyAddress);
    }
}

void ExecNothing(UObject*, FFrame&, void*) {}

// The token stays where it is: however many arguments a function reads,
// the caller's code stops here until the function steps past it.
void ExecEndFunctionParms(UObject*, FFrame& Stack, void*)
{
    // Step has already moved past the token, say from offset 20 to 21; going back to 20 makes the
    // next Step read it again.
    --Stack.Code;
}

void ExecSelf(UObject* Context, FFrame&, void* Result)
{
    WriteResult(Result, Context);
}

void ExecObjectConst(UObject*, FFrame& Stack, void* Result)
{
    WriteResult(Result, Stack.ReadCode<UObject*>());
}

void ExecVectorConst(UObject*, FFrame& Stack, void* Result)
{
    FVector Value;
    Value.X = Stack.ReadCode<float>();
    Value.Y = Stack.ReadCode<float>();
    Value.Z = Stack.ReadCode<float>();
    WriteResult(Result, Value);
}

void ExecNoObject(UObject*, FFrame&, void* Result)
{
    WriteResult(Result, static_cast<UObject*>(nullptr));
}

void ExecUnknown(UObject*, FFrame& Stack, void*)
{
    // Step has advanced by now, so the unknown token is the byte before Code.
    LowLevelFatalError(TEXT("Unknown code token %02X"), static_cast<uint32>(Stack.Code[-1]));
}

using FNativeTable = std::array<FNativeFuncPtr, 256>;

constexpr FNativeTable MakeNatives()
{
    FNativeTable Natives{};
    // Filled first so that no entry is null: the 249 byte values not assigned below reach
    // ExecUnknown.
    Natives.fill(&ExecUnknown);
    Natives[EX_LocalVariable] = &ExecLocalVariable;
    Natives[EX_Nothing] = &ExecNothing;
    Natives[EX_EndFunctionParms] = &ExecEndFunctionParms;
    Natives[EX_Self] = &ExecSelf;
    Natives[EX_ObjectConst] = &ExecObjectConst;
    Natives[EX_VectorConst] = &ExecVectorConst;
    Natives[EX_NoObject] = &ExecNoObject;
    return Natives;
}

constexpr FNativeTable GNatives = MakeNatives();

// Parameters are mostly pointers, floats and vectors: copies of those sizes
// stay inline.
void CopyPlain(void* Destination, const void* Source, int32 Size)
{
    switch (Size)
    {
    case 4: std::memcpy(Destination, Source, 4); break;
    case 8: std::memcpy(Destination, Source, 8); break;
    case 12: std::memcpy(Destination, Source, 12); break;
    default: std::memcpy(Destination, Source, static_cast<size_t>(Size)); break;
    }
}
} // namespace

void FFrame::Step(UObject* Context, void* Result)
{
    const uint8 Token = *Code++;
    GNatives[Token](Context, *this, Result);
}

void FFrame::ReportMissingOutParm(const UProperty* Property)
{
    // Must not return, since StepExplicitProperty reads through the missing record straight after.
    LowLevelFatalError(TEXT("No out-parameter record for %s"), *Property->GetName());
}

void FFrame::CopyParameter(void* Result, const UProperty* Property, const void* Source)
{
    if (Property->IsPlainOldData())
    {
        CopyPlain(Result, Source, Property->GetSize());
    }
    else
    {
        Property->CopyCompleteValueToScriptVM(Result, Source);
    }
}

namespace
{
// Kept out of line so that the checked call stays short.
[[gnu::cold, gnu::noinline]] void ReportCallOnWrongClass(const UObject* Object, const UFunction* Function)
{
    const UClass* const Owner = Function->GetOwnerClass();
    UE_LOG(LogScript, Error, TEXT("ProcessEvent: %s is not of class %s, which %s belongs to; nothing is called"),
           *Object->GetFullName(), Owner ? *Owner->GetName() : TEXT("None"), *Function->GetName());
}
} // namespace

void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
    if (!GetClass()->IsChildOf(Function->GetOwnerClass())) [[unlikely]]
    {
        ReportCallOnWrongClass(this, Function);
        return;
    }
    FFrame Frame(this, Function, Parms);

    // The out-parameter records point into the caller's parameter block.
    const std::vector<UProperty*>& Outs = Function->GetOutParms();
    // Lives on the stack for as long as the call, and relies on the function having at most
    // MaxOutParms out-parameters.
    FOutParmRec Records[UFunction::MaxOutParms];
    FOutParmRec* Next = nullptr;
    // Runs backwards so that the list comes out in order: with three, record 2 ends the list, 1
    // points to 2, 0 points to 1, and Next is record 0. With none, Next stays null.
    for (size_t Index = Outs.size(); Index-- > 0;)
    {
        Records[Index] = {Outs[Index], Outs[Index]->ContainerPtrToValuePtr<uint8>(Parms), Next};
        Next = &Records[Index];
    }
    Frame.OutParms = Next;

    // The return value is written straight into the caller's block.
    UProperty* const ReturnProperty = Function->GetReturnProperty();
    Function->Invoke(this, Frame, ReturnProperty ? ReturnProperty->ContainerPtrToValuePtr(Parms) : nullptr);
}
