#include "OnHitRecorder.h"

#include <gtest/gtest.h>

namespace
{
FOnHitRecorder* ActiveRecorder = nullptr;
} // namespace

FOnHitRecorder::FOnHitRecorder()
{
    EXPECT_EQ(ActiveRecorder, nullptr) << "one OnHit recorder at a time";
    ActiveRecorder = this;
}

FOnHitRecorder::~FOnHitRecorder()
{
    ActiveRecorder = nullptr;
}

// The linker's names for OnHit while its calls are wrapped: the module's
// calls reach the first, which passes them on to the second, the real one.
// A member function takes its object as the first argument.
void RecordOnHit(AvuskProjectile* Projectile, UPrimitiveComponent* HitComp, AActor* OtherActor,
                 UPrimitiveComponent* OtherComp, FVector NormalImpulse,
                 const FHitResult& Hit) __asm__("__wrap_" VUSK_ONHIT_SYMBOL);
void RealOnHit(AvuskProjectile* Projectile, UPrimitiveComponent* HitComp, AActor* OtherActor,
               UPrimitiveComponent* OtherComp, FVector NormalImpulse,
               const FHitResult& Hit) __asm__("__real_" VUSK_ONHIT_SYMBOL);

void RecordOnHit(AvuskProjectile* Projectile, UPrimitiveComponent* HitComp, AActor* OtherActor,
                 UPrimitiveComponent* OtherComp, FVector NormalImpulse, const FHitResult& Hit)
{
    if (ActiveRecorder)
    {
        ActiveRecorder->Record({Projectile, HitComp, OtherActor, OtherComp, NormalImpulse, &Hit, Hit});
    }
    RealOnHit(Projectile, HitComp, OtherActor, OtherComp, NormalImpulse, Hit);
}
