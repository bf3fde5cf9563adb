#pragma once

// Content for tests, made by hand: a content provider that serves what a
// test gives it and records every path it is asked for, and the start-up of
// a test program with its provider in place, as the content area's is in
// the game.
#include "core/Config.h"
#include "core/FeedbackContext.h"
#include "object/ClassDefaultFeedback.h"
#include "object/ContentLookup.h"
#include "object/Package.h"
#include "object/Registration.h"
#include "object/UObjectGlobals.h"
#include "world/collision/CollisionProfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace VuskTest
{
class FTestContentProvider final : public IContentProvider
{
public:
    using FMake = std::function<UObject*()>;

    // What a request for exactly this path gets; a path it was not given
    // gets null.
    void Serve(const std::string& PathName, FMake Make)
    {
        std::lock_guard Guard(Lock);
        Served[PathName] = std::move(Make);
    }

    UObject* LoadPackageAndFind(const FString& PathName, const TCHAR*, uint32) override
    {
        FMake Make;
        {
            std::lock_guard Guard(Lock);
            Requests.push_back(PathName.ToUtf8());
            const auto Found = Served.find(PathName.ToUtf8());
            if (Found == Served.end())
            {
                return nullptr;
            }
            Make = Found->second;
        }
        return Make();
    }

    std::vector<std::string> GetRequests() const
    {
        std::lock_guard Guard(Lock);
        return Requests;
    }

    int CountRequests(const std::string& PathName) const
    {
        std::lock_guard Guard(Lock);
        return static_cast<int>(std::count(Requests.begin(), Requests.end(), PathName));
    }

private:
    mutable std::mutex Lock;
    std::map<std::string, FMake> Served;
    std::vector<std::string> Requests;
};

// The provider for the scope of a test; the one before it comes back after.
class FScopedContentProvider
{
public:
    explicit FScopedContentProvider(IContentProvider& Provider) : Previous(GetContentProvider())
    {
        SetContentProvider(&Provider);
    }
    ~FScopedContentProvider() { SetContentProvider(Previous); }
    FScopedContentProvider(const FScopedContentProvider&) = delete;
    FScopedContentProvider& operator=(const FScopedContentProvider&) = delete;

private:
    IContentProvider* Previous;
};

// Makes, as a content load would, the object Name of class T in a package
// of that name ("/Game/Props/Door" and "Door" for "/Game/Props/Door.Door").
template <class T>
T* MakeContentObject(const std::string& PackageName, const std::string& Name)
{
    UPackage* const Package = CreatePackage(FString(std::string_view(PackageName)));
    return NewObject<T>(Package, FName(FString(std::string_view(Name))));
}

// The start-up of a test program whose class default objects look content
// up: the project's collision profiles, then the test's provider, then every
// compiled-in class. Unless the environment variable VUSK_TEST_CONTENT is
// "none", the provider serves what the program's Serve function gives it;
// a test sets that variable for a child process that starts without content.
class FContentStartupEnvironment final : public ::testing::Environment
{
public:
    using FServe = void (*)(FTestContentProvider& Provider);
    static constexpr const char* ContentVariable = "VUSK_TEST_CONTENT";

    explicit FContentStartupEnvironment(FServe InServe) : Serve(InServe) {}

    void SetUp() override
    {
        FConfigFile File;
        File.Load(FString(std::string_view(VUSK_SOURCE_DIR "/project/Config/Engine.ini")));
        FCollisionProfiles::Get().Load(File);
        if (!StartsWithoutContent())
        {
            Serve(GetProvider());
        }
        SetContentProvider(&GetProvider());
        ProcessNewlyLoadedUObjects();
    }

    static bool StartsWithoutContent()
    {
        const char* const Value = std::getenv(ContentVariable);
        return Value && std::string(Value) == "none";
    }

    // The provider the program started with; it stays in place.
    static FTestContentProvider& GetProvider()
    {
        // Never destroyed: the engine holds it to the end.
        static FTestContentProvider* const Provider = new FTestContentProvider();
        return *Provider;
    }

private:
    FServe Serve;
};

// How many of the errors kept by the feedback context of class-default
// construction are exactly Text.
inline int CountClassDefaultErrors(const std::string& Text)
{
    const std::vector<FString> Errors = GetClassDefaultFeedback().GetErrors();
    return static_cast<int>(
        std::count_if(Errors.begin(), Errors.end(), [&Text](const FString& Error) { return Error.ToUtf8() == Text; }));
}

// Runs the checks in a child process of this test program that starts
// without content. The child runs the program from its start, so its
// start-up pass, and with it every once-per-process lookup, is its own. It
// ends with status 0 when every check passed, and its exit, static
// destructors included, must be clean (the sanitizer tree checks it too).
template <class TChecks>
void ExpectInAChildStartedWithoutContent(TChecks Checks)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    setenv(FContentStartupEnvironment::ContentVariable, "none", 1);
    EXPECT_EXIT(
        {
            Checks();
            std::exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
    unsetenv(FContentStartupEnvironment::ContentVariable);
}
} // namespace VuskTest
