// Calls of reflected functions: a frame without bytecode reads the parameter
// block, a frame with bytecode evaluates the caller's expressions; a
// parameter passed by reference arrives as the caller's own record.
#include "ObjectTestSupport.h"
#include "TestClasses.h"

#include "object/Function.h"
#include "object/ScriptDelegates.h"
#include "object/Stack.h"
#include "object/UObjectGlobals.h"
#include "vuskProjectile.h"
#include "world/Actor.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
class FrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Reader = NewObject<UHitReader>();
        ReadHit = Reader->FindFunction(FName("ReadHit"));
        ASSERT_NE(ReadHit, nullptr);
        Actor = NewObject<AActor>();
        Parms.HitComp = nullptr;
        Parms.OtherActor = Actor;
        Parms.OtherComp = nullptr;
        Parms.NormalImpulse = FVector(1.f, 2.f, 3.f);
        Parms.Hit.Time = 0.25f;
        Parms.Hit.Distance = 12.f;
    }

    UProperty* Parameter(const char* Name) const { return ReadHit->FindPropertyByName(FName(Name)); }

    // Bytecode for the five arguments; Hit's expression is given.
    std::vector<uint8> Arguments(const std::vector<uint8>& HitExpression) const
    {
        std::vector<uint8> Code;
        auto Append = [&Code](const void* Data, size_t Size) {
            const uint8* const Bytes = static_cast<const uint8*>(Data);
            Code.insert(Code.end(), Bytes, Bytes + Size);
        };
        Code.push_back(EX_NoObject);
        Code.push_back(EX_ObjectConst);
        const UObject* const OtherActor = Actor;
        Append(&OtherActor, sizeof(OtherActor));
        Code.push_back(EX_Self);
        Code.push_back(EX_VectorConst);
        const float Components[] = {4.f, 5.f, 6.f};
        Append(Components, sizeof(Components));
        Code.insert(Code.end(), HitExpression.begin(), HitExpression.end());
        Code.push_back(EX_EndFunctionParms);
        Code.push_back(0xEE); // what follows the call in the caller's code
        return Code;
    }

    std::vector<uint8> LocalVariable(UProperty* Property) const
    {
        std::vector<uint8> Code{EX_LocalVariable};
        Code.resize(1 + sizeof(Property));
        std::memcpy(Code.data() + 1, &Property, sizeof(Property));
        return Code;
    }

    UHitReader* Reader = nullptr;
    UFunction* ReadHit = nullptr;
    AActor* Actor = nullptr;
    FOnHitParms Parms;
};

TEST_F(FrameTest, ProcessEventHandsTheCallersOwnHitRecord)
{
    Reader->ProcessEvent(ReadHit, &Parms);
    const FHitReading& Reading = Reader->Reading;
    ASSERT_EQ(Reading.Calls, 1);
    EXPECT_EQ(Reading.Self, Reader);
    EXPECT_EQ(Reading.OtherActor, Actor);
    EXPECT_EQ(Reading.OtherComp, nullptr);
    EXPECT_EQ(Reading.NormalImpulse, FVector(1.f, 2.f, 3.f));
    EXPECT_EQ(Reading.Hit, &Parms.Hit);
}

TEST_F(FrameTest, WithoutBytecodeTheHitComesFromItsOutParameterRecord)
{
    FHitResult CallersRecord;
    CallersRecord.Time = 0.5f;
    FOutParmRec Record{Parameter("Hit"), reinterpret_cast<uint8*>(&CallersRecord), nullptr};
    FFrame Frame(Reader, ReadHit, &Parms);
    Frame.OutParms = &Record;
    ReadHit->Invoke(Reader, Frame, nullptr);

    EXPECT_EQ(Reader->Reading.Hit, &CallersRecord);
    EXPECT_EQ(Reader->Reading.HitValue.Time, 0.5f);
    EXPECT_EQ(Reader->Reading.OtherActor, Actor);
    EXPECT_EQ(Frame.Code, nullptr);
}

TEST_F(FrameTest, WithBytecodeTheArgumentsAreTheCallersExpressions)
{
    // The caller's locals hold a hit record that its code names.
    FOnHitParms CallerLocals;
    CallerLocals.Hit.Time = 0.75f;
    std::vector<uint8> Code = Arguments(LocalVariable(Parameter("Hit")));
    FFrame Frame(Reader, ReadHit, &CallerLocals);
    Frame.Code = Code.data();
    ReadHit->Invoke(Reader, Frame, nullptr);

    const FHitReading& Reading = Reader->Reading;
    EXPECT_EQ(Reading.HitComp, nullptr);
    EXPECT_EQ(Reading.OtherActor, Actor);
    EXPECT_EQ(static_cast<void*>(Reading.OtherComp), static_cast<void*>(Reader));
    EXPECT_EQ(Reading.NormalImpulse, FVector(4.f, 5.f, 6.f));
    EXPECT_EQ(Reading.Hit, &CallerLocals.Hit);
    // One byte past the end-of-parameters token.
    EXPECT_EQ(Frame.Code, Code.data() + Code.size() - 1);
    EXPECT_EQ(*Frame.Code, 0xEE);
}

TEST_F(FrameTest, AHitReadThatSetsNoAddressGivesAZeroRecordWithTimeOne)
{
    std::vector<uint8> Code = Arguments({EX_Nothing});
    FFrame Frame(Reader, ReadHit, &Parms);
    Frame.Code = Code.data();
    Frame.MostRecentPropertyAddress = reinterpret_cast<uint8*>(&Parms.Hit);
    ReadHit->Invoke(Reader, Frame, nullptr);

    const FHitResult& Hit = Reader->Reading.HitValue;
    EXPECT_NE(Reader->Reading.Hit, &Parms.Hit);
    EXPECT_EQ(Hit.Time, 1.f);
    EXPECT_FALSE(Hit.bBlockingHit);
    EXPECT_EQ(Hit.Distance, 0.f);
    EXPECT_EQ(Hit.Location, FVector());
    EXPECT_EQ(Hit.ImpactNormal, FVector());
    EXPECT_TRUE(Hit.BoneName.IsNone());
    EXPECT_EQ(Hit.Actor.Get(), nullptr);
    EXPECT_EQ(Frame.Code, Code.data() + Code.size() - 1);
}

TEST_F(FrameTest, TheEndOfParametersTokenHoldsAReadThatGoesTooFar)
{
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
    FFrame Frame(Object, Missing, nullptr);
    Frame.Code = Code.data();
    Missing->Invoke(Object, Frame, nullptr);
    EXPECT_EQ(Frame.Code, Code.data() + 1);
}

TEST(ProjectileOnHit, IsCalledByNameThroughTheNativeTable)
{
    AvuskProjectile* const Projectile = NewObject<AvuskProjectile>();
    UFunction* const OnHit = Projectile->FindFunction(FName("OnHit"));
    ASSERT_NE(OnHit, nullptr);
    ASSERT_EQ(OnHit->GetParmsSize(), static_cast<int32>(sizeof(FOnHitParms)));
    FOnHitParms Parms{nullptr, Projectile, nullptr, FVector(), FHitResult()};
    const VuskTest::FLogCapture Capture;
    Projectile->ProcessEvent(OnHit, &Parms);
    EXPECT_EQ(Capture.CountContaining(ELogVerbosity::Error, ""), 0);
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
    EXPECT_EQ(Reader->Reading.Hit, &Parms.Hit);

    FScriptDelegate NoSuchFunction;
    NoSuchFunction.BindUFunction(Reader, FName("NoSuchFunction"));
    EXPECT_FALSE(NoSuchFunction.IsBound());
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
