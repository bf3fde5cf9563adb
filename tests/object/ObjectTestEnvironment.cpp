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

class FErrorCollector final : public FLogListener
{
public:
    void Receive(const FLogCategory&, ELogVerbosity Verbosity, const FString& Message) override
    {
        if (Verbosity <= ELogVerbosity::Error)
        {
            MutableRecord().Errors.push_back(Message.ToUtf8());
        }
    }
};

class FObjectTestEnvironment final : public ::testing::Environment
{
public:
    void SetUp() override
    {
        FErrorCollector Collector;
        FLog::AddListener(&Collector);
        ProcessNewlyLoadedUObjects();
        FLog::RemoveListener(&Collector);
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

std::vector<std::string> MemberNames(const UStruct* Struct)
{
    std::vector<std::string> Names;
    for (const UField* Field = Struct->GetChildren(); Field; Field = Field->Next)
    {
        Names.push_back(Field->GetName().ToUtf8());
    }
    return Names;
}
