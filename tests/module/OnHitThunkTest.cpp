// The projectile's own native entry for OnHit, reached through the function
// the engine built and bound for it: a frame without bytecode reads the
// parameter block, a frame with bytecode evaluates the caller's
// expressions, and the hit record arrives as the caller's own.
#include "OnHitRecorder.h"

#include "object/Function.h"
#include "object/Stack.h"
#include "object/UObjectGlobals.h"
#include "vuskProjectile.h"
#include "world/Actor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
// The projectile is outside any world and the hit names no component, so
// OnHit takes its do-nothing path; only what it received is looked at.
class OnHitThunkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Projectile = NewObject<AvuskProjectile>();
        OnHit = Projectile->FindFunction(FName("OnHit"));
        ASSERT_NE(OnHit, nullptr);
        ASSERT_EQ(OnHit->GetNativeFunc(), &AvuskProjectile::OnHitThunk);
        Other = NewObject<AActor>();
        Parms.HitComp = nullptr;
        Parms.OtherActor = Other;
        Parms.OtherComp = nullptr;
        Parms.NormalImpulse = FVector(1.f, 2.f, 3.f);
        Parms.Hit.Time = 0.25f;
        Parms.Hit.Distance = 12.f;
    }

    UProperty* Parameter(const char* Name) const { return OnHit->FindPropertyByName(FName(Name)); }

    // Bytecode for the five arguments, each told apart from the others;
    // Hit's expression is given.
    std::vector<uint8> Arguments(const std::vector<uint8>& HitExpression) const
    {
        std::vector<uint8> Code;
        auto Append = [&Code](const void* Data, size_t Size) {
            const uint8* const Bytes = static_cast<const uint8*>(Data);
            Code.insert(Code.end(), Bytes, Bytes + Size);
        };
        Code.push_back(EX_Self);
        Code.push_back(EX_ObjectConst);
        const UObject* const OtherActor = Other;
        Append(&OtherActor, sizeof(OtherActor));
        Code.push_back(EX_NoObject);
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

    // The one call OnHit received.
    const FOnHitCall& OnlyCall() const
    {
        EXPECT_EQ(Recorder.GetCalls().size(), 1u);
        static const FOnHitCall None{};
        return Recorder.GetCalls().empty() ? None : Recorder.GetCalls().front();
    }

    AvuskProjectile* Projectile = nullptr;
    UFunction* OnHit = nullptr;
    AActor* Other = nullptr;
    FOnHitParms Parms;
    FOnHitRecorder Recorder;
};

TEST_F(OnHitThunkTest, ProcessEventHandsTheCallersOwnHitRecord)
{
    Projectile->ProcessEvent(OnHit, &Parms);
    const FOnHitCall& Call = OnlyCall();
    EXPECT_EQ(Call.Projectile, Projectile);
    EXPECT_EQ(Call.HitComp, nullptr);
    EXPECT_EQ(Call.OtherActor, Other);
    EXPECT_EQ(Call.OtherComp, nullptr);
    EXPECT_EQ(Call.NormalImpulse, FVector(1.f, 2.f, 3.f));
    EXPECT_EQ(Call.Hit, &Parms.Hit);
    EXPECT_FALSE(Projectile->IsActorBeingDestroyed());
}

TEST_F(OnHitThunkTest, WithoutBytecodeTheHitComesFromItsOutParameterRecord)
{
    FHitResult CallersRecord;
    CallersRecord.Time = 0.5f;
    FOutParmRec Record{Parameter("Hit"), reinterpret_cast<uint8*>(&CallersRecord), nullptr};
    FFrame Frame(Projectile, OnHit, &Parms);
    Frame.OutParms = &Record;
    OnHit->Invoke(Projectile, Frame, nullptr);

    const FOnHitCall& Call = OnlyCall();
    EXPECT_EQ(Call.Hit, &CallersRecord);
    EXPECT_EQ(Call.HitValue.Time, 0.5f);
    EXPECT_EQ(Call.OtherActor, Other);
    EXPECT_EQ(Call.NormalImpulse, FVector(1.f, 2.f, 3.f));
    EXPECT_EQ(Frame.Code, nullptr);
}

TEST_F(OnHitThunkTest, WithBytecodeTheArgumentsAreTheCallersExpressions)
{
    // The caller's locals hold a hit record that its code names.
    FOnHitParms CallerLocals{};
    CallerLocals.Hit.Time = 0.75f;
    std::vector<uint8> Code = Arguments(LocalVariable(Parameter("Hit")));
    FFrame Frame(Projectile, OnHit, &CallerLocals);
    Frame.Code = Code.data();
    OnHit->Invoke(Projectile, Frame, nullptr);

    const FOnHitCall& Call = OnlyCall();
    EXPECT_EQ(static_cast<void*>(Call.HitComp), static_cast<void*>(Projectile));
    EXPECT_EQ(Call.OtherActor, Other);
    EXPECT_EQ(Call.OtherComp, nullptr);
    EXPECT_EQ(Call.NormalImpulse, FVector(4.f, 5.f, 6.f));
    EXPECT_EQ(Call.Hit, &CallerLocals.Hit);
    // One byte past the end-of-parameters token.
    EXPECT_EQ(Frame.Code, Code.data() + Code.size() - 1);
    EXPECT_EQ(*Frame.Code, 0xEE);
}

TEST_F(OnHitThunkTest, AHitReadThatSetsNoAddressGivesAZeroRecordWithTimeOne)
{
    std::vector<uint8> Code = Arguments({EX_Nothing});
    FFrame Frame(Projectile, OnHit, &Parms);
    Frame.Code = Code.data();
    Frame.MostRecentPropertyAddress = reinterpret_cast<uint8*>(&Parms.Hit);
    OnHit->Invoke(Projectile, Frame, nullptr);

    const FOnHitCall& Call = OnlyCall();
    EXPECT_NE(Call.Hit, &Parms.Hit);
    const FHitResult& Hit = Call.HitValue;
    EXPECT_EQ(Hit.Time, 1.f);
    EXPECT_FALSE(Hit.bBlockingHit);
    EXPECT_EQ(Hit.Distance, 0.f);
    EXPECT_EQ(Hit.Location, FVector());
    EXPECT_EQ(Hit.ImpactNormal, FVector());
    EXPECT_TRUE(Hit.BoneName.IsNone());
    EXPECT_EQ(Hit.Actor.Get(), nullptr);
    EXPECT_EQ(Frame.Code, Code.data() + Code.size() - 1);
}
} // namespace
