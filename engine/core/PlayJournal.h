#pragma once

// What play did, told to whoever listens (tests, the play report): each
// engine service raises records of its own kind as it acts (spawns, sound
// plays, montage plays, display resets), and every listener of that kind
// hears each one as it happens. Nothing is kept while nobody listens, so a
// long play costs nothing here.
#include <algorithm>
#include <vector>

template <class TRecord>
class TPlayJournal
{
public:
    class FListener
    {
    public:
        virtual ~FListener() = default;
        virtual void Receive(const TRecord& Record) = 0;
    };

    static void AddListener(FListener* Listener) { Listeners().push_back(Listener); }
    static void RemoveListener(FListener* Listener) { std::erase(Listeners(), Listener); }

    // On the game thread, where the services run.
    static void Record(const TRecord& Record)
    {
        for (FListener* const Listener : Listeners())
        {
            Listener->Receive(Record);
        }
    }

private:
    static std::vector<FListener*>& Listeners()
    {
        static std::vector<FListener*> List;
        return List;
    }
};

// Keeps every record of its kind raised while it exists, in order.
template <class TRecord>
class TPlayRecording final : public TPlayJournal<TRecord>::FListener
{
public:
    TPlayRecording() { TPlayJournal<TRecord>::AddListener(this); }
    ~TPlayRecording() override { TPlayJournal<TRecord>::RemoveListener(this); }
    TPlayRecording(const TPlayRecording&) = delete;
    TPlayRecording& operator=(const TPlayRecording&) = delete;

    void Receive(const TRecord& Record) override { Records.push_back(Record); }

    const std::vector<TRecord>& Get() const { return Records; }
    size_t Num() const { return Records.size(); }
    const TRecord& operator[](size_t Index) const { return Records[Index]; }
    void Reset() { Records.clear(); }

private:
    std::vector<TRecord> Records;
};
