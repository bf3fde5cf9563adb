// Blocks made on one thread are checked, grown or shrunk and freed on others,
// the way engine objects travel between threads.
#include "core/Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
// A block on its way between threads. Copies share the same Data and nothing frees it on
// destruction, so whoever popped the block last must pass it on or free it. Seed lets a receiver
// work out the expected bytes without asking the maker.
struct FBlock
{
    uint8* Data = nullptr;
    SIZE_T Size = 0;
    uint32 Alignment = 0;
    uint32 Seed = 0;
    int Hops = 0;
};

// Seed and Index * 7 alone would repeat after 256 bytes, so Index >> 8 shifts each further stretch
// by one. With Seed 2, byte 44 is 114 and byte 300 is 115; without the shift both would be 114,
// and data moved by 256 bytes would go unnoticed.
uint8 PatternByte(uint32 Seed, SIZE_T Index)
{
    return static_cast<uint8>(Seed * 31u + Index * 7u + (Index >> 8));
}

void Fill(const FBlock& Block)
{
    for (SIZE_T Index = 0; Index < Block.Size; ++Index)
    {
        Block.Data[Index] = PatternByte(Block.Seed, Index);
    }
}

// Index of the first byte of the first Count that breaks the block's pattern, or -1.
SIZE_T FirstBrokenByte(const FBlock& Block, SIZE_T Count)
{
    for (SIZE_T Index = 0; Index < Count; ++Index)
    {
        if (Block.Data[Index] != PatternByte(Block.Seed, Index))
        {
            return Index;
        }
    }
    return SIZE_T(-1);
}

// A first-in, first-out queue. Its mutex also orders memory between threads: what the pusher wrote
// into the block is visible to the thread that pops it.
class FBlockQueue
{
public:
    void Push(const FBlock& Block)
    {
        std::lock_guard Guard(Lock);
        Blocks.push_back(Block);
    }
    std::optional<FBlock> TryPop()
    {
        std::lock_guard Guard(Lock);
        // The empty test and the pop share one lock, so no other thread can take the last block in
        // between.
        if (Blocks.empty())
        {
            return std::nullopt;
        }
        FBlock Block = Blocks.front();
        Blocks.pop_front();
        return Block;
    }

private:
    std::mutex Lock;
    std::deque<FBlock> Blocks;
};

class AllocatorStressTest : public testing::Test
{
protected:
    static constexpr int ThreadCount = 6;
    static constexpr int BlocksPerThread = 1500;
    static constexpr int HopsBeforeFree = 2;

    // Mostly small blocks, as an engine makes them, with a few large ones
    // and every alignment from none to a page and beyond.
    static constexpr SIZE_T Sizes[] = {0, 1, 7, 8, 16, 24, 33, 64, 100, 256, 1000, 4096, 5000, 0, 48, 200000};
    static constexpr uint32 Alignments[] = {0, 0, 0, 8, 16, 32, 64, 0, 128, 4096, 0, 65536};

    void Fail(const std::string& What)
    {
        std::lock_guard Guard(FailureLock);
        // Later failures are counted but their text is dropped, since one broken block can lead to
        // more.
        if (FailureCount++ == 0)
        {
            FirstFailure = What;
        }
    }

    // Looks at the pointer before reading through it. A block of 0 bytes must have a non-null
    // pointer too, and alignment 0 asks for no particular one.
    bool Check(const FBlock& Block, const char* Stage)
    {
        if (!Block.Data || (Block.Alignment && reinterpret_cast<std::uintptr_t>(Block.Data) % Block.Alignment))
        {
            Fail(std::string(Stage) + ": null or misaligned block of " + std::to_string(Block.Size) +
                 " bytes, alignment " + std::to_string(Block.Alignment));
            return false;
        }
        if (const SIZE_T Broken = FirstBrokenByte(Block, Block.Size); Broken != SIZE_T(-1))
        {
            Fail(std::string(Stage) + ": byte " + std::to_string(Broken) + " of " + std::to_string(Block.Size) +
                 " changed while the block travelled");
            return false;
        }
        return true;
    }

    // Every third block that arrives is resized before it moves on: the kept
    // prefix must survive the move.
    void Resize(FBlock& Block, uint32 Serial)
    {
        // Serial is a multiple of 3 here, so the index moves by 15, one step back in the table of
        // 16: serials 0, 3 and 6 give 8, 7 and 1 bytes.
        const SIZE_T NewSize = Sizes[(Serial * 5 + 3) % std::size(Sizes)];
        Block.Data = static_cast<uint8*>(FMemory::Realloc(Block.Data, NewSize, Block.Alignment));
        // Must come before Size is overwritten. Shrinking 4096 to 7 keeps 7 bytes, growing 16 to
        // 256 keeps 16.
        const SIZE_T Kept = std::min(Block.Size, NewSize);
        Block.Size = NewSize;
        if (Check({Block.Data, Kept, Block.Alignment, Block.Seed, Block.Hops}, "after Realloc"))
        {
            // Bytes gained by growing have no set content, so the pattern is written again for the
            // next receiver, who checks the full size.
            Fill(Block);
        }
    }

    void Receive(FBlock Block, int Thread, uint32 Serial)
    {
        // Work waits until Freed reaches the total, so a broken block must count as well or the
        // threads would never finish.
        if (!Check(Block, "on arrival"))
        {
            ++Freed; // counted, not freed: a broken block may not be safe to give back
            return;
        }
        // Arrivals with Hops 0 and 1 are passed on and the third one is freed. A block made on
        // thread 0 goes to 1, then 2, then 4, because the hop count is raised before it picks the
        // next queue.
        if (Block.Hops++ < HopsBeforeFree)
        {
            if (Serial % 3 == 0)
            {
                Resize(Block, Serial);
            }
            Queues[(Thread + Block.Hops) % ThreadCount].Push(Block);
            return;
        }
        FMemory::Free(Block.Data);
        ++Freed;
    }

    void Work(int Thread)
    {
        uint32 Serial = 0;
        const auto DrainOne = [&] {
            if (std::optional<FBlock> Block = Queues[Thread].TryPop())
            {
                Receive(*Block, Thread, Serial++);
                return true;
            }
            return false;
        };
        for (int Made = 0; Made < BlocksPerThread; ++Made)
        {
            const uint32 Seed = static_cast<uint32>(Thread * BlocksPerThread + Made);
            FBlock Block;
            Block.Size = Sizes[Seed % std::size(Sizes)];
            // Seed 100 gives Sizes[4], 16 bytes, and Alignments[33 % 12], 4096.
            Block.Alignment = Alignments[(Seed / 3) % std::size(Alignments)];
            Block.Seed = Seed;
            Block.Data = static_cast<uint8*>(FMemory::Malloc(Block.Size, Block.Alignment));
            Fill(Block);
            Queues[(Thread + 1) % ThreadCount].Push(Block);
            // Taking at most one block per block made mixes allocations with resizes and frees.
            DrainOne();
        }
        // An empty queue is no reason to stop, as other threads may still push to it; only the
        // shared count tells that the work is over.
        while (Freed.load() < ThreadCount * BlocksPerThread)
        {
            if (!DrainOne())
            {
                std::this_thread::yield();
            }
        }
    }

    FBlockQueue Queues[ThreadCount];
    std::atomic<int> Freed{0};
    std::mutex FailureLock;
    int FailureCount = 0;
    std::string FirstFailure;
};

TEST_F(AllocatorStressTest, BlocksSurviveTravelBetweenThreads)
{
    std::vector<std::thread> Threads;
    for (int Thread = 0; Thread < ThreadCount; ++Thread)
    {
        Threads.emplace_back([this, Thread] { Work(Thread); });
    }
    for (std::thread& Thread : Threads)
    {
        Thread.join();
    }
    // FailureCount and FirstFailure are read without their lock, which is sound only after the
    // joins.
    EXPECT_EQ(FailureCount, 0) << "first failure: " << FirstFailure;
    EXPECT_EQ(Freed.load(), ThreadCount * BlocksPerThread);
}
} // namespace
