// Runs the start-up pass once for the test program, with a log capture
// around it, as the executable does after loading its modules.
#include "ObjectTestSupport.h"

#include "object/Registration.h"

#include <gtest/gtest.h>

namespace
{
FStartupRecord& MutableRecord()
{
    static FStartupRecord Record;
    return Record;
}

class FObjectTestEnvironment final : public ::testing::Environment
{
public:
    void SetUp() override
    {
        const VuskTest::FLogCapture Capture;
        ProcessNewlyLoadedUObjects();
        MutableRecord().Errors = Capture.Texts(ELogVerbosity::Error);
    }
};

[[maybe_unused]] ::testing::Environment* const Environment =
    ::testing::AddGlobalTestEnvironment(new FObjectTestEnvironment());
} // namespace

const FStartupRecord& GetStartupRecord()
{
    return MutableRecord();
}

void RecordStartupEvent(const std::string& Event)
{
    MutableRecord().Events.push_back(Event);
}
