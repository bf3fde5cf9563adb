#pragma once

#include "object/Function.h"
#include "object/Property.h"

#include <cstring>
#include <type_traits>

// The tokens of the expressions a call's arguments are made of.
enum EExprToken : uint8
{
    EX_LocalVariable = 0x00,
    EX_Nothing = 0x0B,
    EX_EndFunctionParms = 0x16,
    EX_Self = 0x17,
    EX_ObjectConst = 0x20,
    EX_VectorConst = 0x23,
    EX_NoObject = 0x2A,
};

// Where a parameter passed by reference lives: the caller's own value.
struct FOutParmRec
{
    UProperty* Property;
    uint8* PropAddr;
    FOutParmRec* NextOutParm;
};

// One call of a reflected function. With bytecode, each argument is the
// next expression at the code position, evaluated in the caller's frame;
// without, each is the next parameter, copied from the parameter block.
struct FFrame
{
    // Without a property chain the reads start at Node's first parameter.
    FFrame(UObject* InObject, UFunction* InNode, void* InLocals, FFrame* InPreviousFrame = nullptr,
           UField* InPropertyChainForCompiledIn = nullptr)
        : Node(InNode), Object(InObject), Locals(static_cast<uint8*>(InLocals)), PreviousFrame(InPreviousFrame),
          PropertyChainForCompiledIn(InPropertyChainForCompiledIn || !InNode ? InPropertyChainForCompiledIn
                                                                             : InNode->GetChildren())
    {}

    // Evaluates the next expression into Result.
    void Step(UObject* Context, void* Result);
    // Reads Property from the parameter block into Result. A parameter
    // passed by reference is not copied: the most-recent-property address
    // becomes the caller's own value, found among the out-parameter records.
    void StepExplicitProperty(void* Result, UProperty* Property)
    {
        MostRecentProperty = Property;
        if (Property->HasAnyPropertyFlags(CPF_OutParm))
        {
            FOutParmRec* Out = OutParms;
            while (Out && Out->Property != Property)
            {
                Out = Out->NextOutParm;
            }
            if (!Out) [[unlikely]]
            {
                ReportMissingOutParm(Property);
            }
            MostRecentPropertyAddress = Out->PropAddr;
            return;
        }
        MostRecentPropertyAddress = Property->ContainerPtrToValuePtr<uint8>(Locals);
        CopyParameter(Result, Property, MostRecentPropertyAddress);
    }

    // The next argument, by whichever of the two the frame has.
    void StepCompiledIn(void* Result)
    {
        if (Code)
        {
            Step(Object, Result);
        }
        else
        {
            UProperty* const Property = static_cast<UProperty*>(PropertyChainForCompiledIn);
            PropertyChainForCompiledIn = Property->Next;
            StepExplicitProperty(Result, Property);
        }
    }

    // The same for a native thunk that knows the argument's type: a plain
    // value passed by value is copied at its known size, with no call.
    template <class T>
    void StepCompiledIn(T* Result)
    {
        if constexpr (std::is_trivially_copyable_v<T>)
        {
            UProperty* const Property = Code ? nullptr : static_cast<UProperty*>(PropertyChainForCompiledIn);
            if (Property && Property->IsPlainOldData() && !Property->HasAnyPropertyFlags(CPF_OutParm))
            {
                PropertyChainForCompiledIn = Property->Next;
                MostRecentProperty = Property;
                MostRecentPropertyAddress = Property->ContainerPtrToValuePtr<uint8>(Locals);
                std::memcpy(Result, MostRecentPropertyAddress, sizeof(T));
                return;
            }
        }
        StepCompiledIn(static_cast<void*>(Result));
    }

    // The next argument, passed by reference: the caller's own value when the
    // frame has one, else Temporary holding what the step evaluated.
    template <class T>
    const T& StepCompiledInRef(T* Temporary)
    {
        MostRecentPropertyAddress = nullptr;
        StepCompiledIn(static_cast<void*>(Temporary));
        return MostRecentPropertyAddress ? *reinterpret_cast<const T*>(MostRecentPropertyAddress) : *Temporary;
    }

    // Reads an operand of the code and advances past it.
    template <class T>
    T ReadCode()
    {
        T Value;
        std::memcpy(&Value, Code, sizeof(T));
        Code += sizeof(T);
        return Value;
    }

    UFunction* Node;
    UObject* Object;
    uint8* Code = nullptr;
    uint8* Locals;
    UProperty* MostRecentProperty = nullptr;
    uint8* MostRecentPropertyAddress = nullptr;
    FFrame* PreviousFrame;
    FOutParmRec* OutParms = nullptr;
    UField* PropertyChainForCompiledIn;
    // The native function running on this frame: with bytecode the frame is
    // its caller's, so Node is the caller.
    UFunction* CurrentNativeFunction = nullptr;

private:
    [[noreturn, gnu::cold]] static void ReportMissingOutParm(const UProperty* Property);
    static void CopyParameter(void* Result, const UProperty* Property, const void* Source);
};

inline void UFunction::Invoke(UObject* Object, FFrame& Stack, void* Result)
{
    UFunction* const Caller = Stack.CurrentNativeFunction;
    Stack.CurrentNativeFunction = this;
    Func(Object, Stack, Result);
    Stack.CurrentNativeFunction = Caller;
}
