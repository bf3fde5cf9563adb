// Calls of reflected functions through the engine: the end-of-parameters
// token, the class test of ProcessEvent, a native function without an entry
// and script delegates. How the projectile's own entry reads its arguments
// is tested with the module.
#include "ObjectTestSupport.h"
#include "TestClasses.h"

#include "object/Function.h"
#include "object/ScriptDelegates.h"
#include "object/Stack.h"
#include "object/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Runs reflected functions through ProcessEvent, through a bytecode frame and through a script
// delegate, and judges by call counters, captured log lines and the frame's code position what
// really ran. The fixture supplies an object, its ReadHit function and an empty parameter block to
// the tests that need them. The remaining tests make their own objects, since they are about a
// function without a native entry and about the lifetime of a delegate's target.
class FrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Reader = NewObject<UHitReader>();
        ReadHit = Reader->FindFunction(FName("ReadHit"));
        // A fatal failure in SetUp keeps googletest from running the test body, so the tests may
        // use ReadHit without checking it.
        ASSERT_NE(ReadHit, nullptr);
    }

    UHitReader* Reader = nullptr;
    UFunction* ReadHit = nullptr;
    FOnHitParms Parms{};
};

TEST_F(FrameTest, TheEndOfParametersTokenHoldsAReadThatGoesTooFar)
{
    // The token is the whole code, so stepping past it would leave the buffer. Value starts as
    // Reader, and a step that wrote a result would be expected to show there.
    std::vector<uint8> Code{EX_EndFunctionParms};
    FFrame Frame(Reader, ReadHit, &Parms);
    Frame.Code = Code.data();
    UObject* Value = Reader;
    Frame.Step(Reader, &Value);
    EXPECT_EQ(Frame.Code, Code.data());
    EXPECT_EQ(Value, Reader);
}

TEST_F(FrameTest, ProcessEventRefusesAnObjectOfAnotherClass)
{
    const VuskTest::FLogCapture Capture;
    UReferenceHolder* const Holder = NewObject<UReferenceHolder>();
    // The counter is static and carries over from earlier tests, so it is compared with its value
    // before the call rather than with zero.
    const int CallsBefore = UHitReader::TotalCalls;
    Holder->ProcessEvent(ReadHit, &Parms);
    EXPECT_EQ(UHitReader::TotalCalls, CallsBefore);
    EXPECT_EQ(Capture.CountContaining(ELogVerbosity::Error, "is not of class HitReader"), 1);
}

TEST(UnboundNativeFunction, IsReportedWhenBoundAndItsCallsDoNothing)
{
    int Reports = 0;
    for (const std::string& Error : GetStartupRecord().Errors)
    {
        // The comparison yields 0 or 1, so the sum is the number of start-up errors that name the
        // function. Exactly one is expected.
        Reports += Error.find("UnboundNative.Missing") != std::string::npos;
    }
    EXPECT_EQ(Reports, 1);

    UUnboundNative* const Object = NewObject<UUnboundNative>();
    UFunction* const Missing = Object->FindFunction(FName("Missing"));
    ASSERT_NE(Missing, nullptr);
    const VuskTest::FLogCapture Capture;
    Object->ProcessEvent(Missing, nullptr);
    EXPECT_EQ(Capture.CountContaining(ELogVerbosity::Error, "UnboundNative.Missing was called"), 1);

    // From bytecode the call still steps past its arguments.
    std::vector<uint8> Code{EX_EndFunctionParms, 0xEE};
    // The byte 0xEE stands behind the token as a marker. Ending at Code.data() + 1 means the token
    // was consumed and the byte after it was left alone.
    FFrame Frame(Object, Missing, nullptr);
    Frame.Code = Code.data();
    Missing->Invoke(Object, Frame, nullptr);
    EXPECT_EQ(Frame.Code, Code.data() + 1);
}

TEST(ScriptDelegate, CallsThroughProcessEventWhileItsObjectLives)
{
    UHitReader* const Reader = NewObject<UHitReader>();
    FScriptDelegate Delegate;
    Delegate.BindUFunction(Reader, FName("ReadHit"));
    ASSERT_TRUE(Delegate.IsBound());
    EXPECT_TRUE(Delegate.IsBoundToObject(Reader));
    FOnHitParms Parms{nullptr, nullptr, nullptr, FVector(1.f, 0.f, 0.f), FHitResult()};
    Delegate.ProcessDelegate(&Parms);
    EXPECT_EQ(Reader->Reading.Calls, 1);
    // Comparing addresses shows that the function reads the caller's own parameter block and not a
    // copy of it.
    EXPECT_EQ(Reader->Reading.Hit, &Parms.Hit);

    FScriptDelegate NoSuchFunction;
    NoSuchFunction.BindUFunction(Reader, FName("NoSuchFunction"));
    EXPECT_FALSE(NoSuchFunction.IsBound());
    // Executing an unbound delegate is allowed and does nothing: the count stays at the 1 from the
    // first call.
    NoSuchFunction.ProcessDelegate(&Parms);
    EXPECT_EQ(Reader->Reading.Calls, 1);

    // Marked for destruction, the object drops out of the delegate at once.
    const int CallsBefore = UHitReader::TotalCalls;
    Reader->MarkPendingKill();
    EXPECT_FALSE(Delegate.IsBound());
    Delegate.ProcessDelegate(&Parms);
    EXPECT_EQ(UHitReader::TotalCalls, CallsBefore);
}
} // namespace
