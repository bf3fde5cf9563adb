#pragma once

// Objects live until a collection finds them unreachable, so one a test
// makes under a fixed name would still hold that name when the test runs
// again in the same process.
#include "object/GarbageCollection.h"
#include "object/Object.h"

namespace VuskTest
{
// Marks the object for destruction and collects when the test's scope ends,
// however it ends.
class FCollectedAtEnd
{
public:
    explicit FCollectedAtEnd(UObject* InObject) : Object(InObject) {}
    ~FCollectedAtEnd()
    {
        Object->MarkPendingKill();
        CollectGarbage();
    }
    FCollectedAtEnd(const FCollectedAtEnd&) = delete;
    FCollectedAtEnd& operator=(const FCollectedAtEnd&) = delete;

private:
    UObject* Object;
};
} // namespace VuskTest
