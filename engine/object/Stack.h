#pragma once

#include "object/Function.h"
#include "object/Property.h"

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
        : Node(InNode),
          Object(InObject),
          Locals(static_cast<uint8*>(InLocals)),
          PreviousFrame(InPreviousFrame),
          PropertyChainForCompiledIn(InPropertyChainForCompiledIn || !InNode ? InPropertyChainForCompiledIn
                                                                            : InNode->GetChildren())
    {
    }

    // Evaluates the next expression into Result.
    void Step(UObject* Context, void* Result);
    // Reads Property from the parameter block into Result. A parameter
    // passed by reference is not copied: the most-recent-property address
    // becomes the caller's own value, found among the out-parameter records.
    void StepExplicitProperty(void* Result, UProperty* Property);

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
};

inline void UFunction::Invoke(UObject* Object, FFrame& Stack, void* Result)
{
    UFunction* const Caller = Stack.CurrentNativeFunction;
    Stack.CurrentNativeFunction = this;
    Func(Object, Stack, Result);
    Stack.CurrentNativeFunction = Caller;
}
