/*
 * Maps an owner and an event name to a shared, constant list of bindings. Add swaps in a new list
 * under the lock, while GetSharedBindings only copies the pointer out under it, so a caller can
 * walk its list with the lock free, even while Add or Clear runs. Owners are keyed by raw address,
 * so Clear must run before an address is reused, or a new object would inherit the old bindings.
 */
#include "world/SparseDelegate.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace
{
// An event's bindings are never changed in place: a new binding makes a new
// list, so a list handed out for raising the event stays as it was.
struct FEventBindings
{
    FName EventName;
    std::shared_ptr<const std::vector<FScriptDelegate>> Bindings;
};

struct FStorage
{
    std::mutex Lock;
    std::unordered_map<const UObject*, std::vector<FEventBindings>> Events;
};

FStorage& Storage()
{
    // Built at the first call, so the table exists however early a binding is added.
    static FStorage Instance;
    return Instance;
}
} // namespace

bool FSparseDelegateStorage::Add(const UObject* DelegateOwner, FName DelegateName, const FScriptDelegate& Delegate)
{
    // Refused before the table is touched, so a bad binding leaves no empty entry for its owner.
    if (Delegate.GetFunctionName().IsNone() || !Delegate.IsBound())
    {
        return false;
    }
    FStorage& Table = Storage();
    std::lock_guard Guard(Table.Lock);
    std::vector<FEventBindings>& Events = Table.Events[DelegateOwner];
    auto Event = std::find_if(Events.begin(), Events.end(),
                              [DelegateName](const FEventBindings& Each) { return Each.EventName == DelegateName; });
    if (Event == Events.end())
    {
        Event = Events.insert(Events.end(), FEventBindings{DelegateName, nullptr});
    }
    // With bindings A and B where B's object is gone, adding C gives A, C; a holder of the old
    // list still has A, B.
    auto Bindings = Event->Bindings ? std::make_shared<std::vector<FScriptDelegate>>(*Event->Bindings)
                                    : std::make_shared<std::vector<FScriptDelegate>>();
    std::erase_if(*Bindings, [](const FScriptDelegate& Each) { return Each.GetUObject() == nullptr; });
    Bindings->push_back(Delegate);
    Event->Bindings = std::move(Bindings);
    return true;
}

std::vector<FScriptDelegate> FSparseDelegateStorage::GetBindings(const UObject* DelegateOwner, FName DelegateName)
{
    // The list is copied after the lock is released; the shared pointer keeps it alive meanwhile.
    const FSparseDelegateStorage::FBindings Bindings = GetSharedBindings(DelegateOwner, DelegateName);
    return Bindings ? *Bindings : std::vector<FScriptDelegate>();
}

FSparseDelegateStorage::FBindings FSparseDelegateStorage::GetSharedBindings(const UObject* DelegateOwner,
                                                                            FName DelegateName)
{
    FStorage& Table = Storage();
    std::lock_guard Guard(Table.Lock);
    const auto Found = Table.Events.find(DelegateOwner);
    if (Found != Table.Events.end())
    {
        for (const FEventBindings& Event : Found->second)
        {
            if (Event.EventName == DelegateName)
            {
                return Event.Bindings;
            }
        }
    }
    return nullptr;
}

void FSparseDelegateStorage::Clear(const UObject* DelegateOwner)
{
    FStorage& Table = Storage();
    std::lock_guard Guard(Table.Lock);
    Table.Events.erase(DelegateOwner);
}

FName Engine::Detail::FunctionNameAfterScope(std::u16string_view QualifiedName)
{
    // The last scope counts: in "N::AFoo::OnHit" it starts at index 7, and the text from index 9
    // is "OnHit". Text without a scope is taken whole.
    const size_t Scope = QualifiedName.rfind(u"::");
    const std::u16string_view Name =
        Scope == std::u16string_view::npos ? QualifiedName : QualifiedName.substr(Scope + 2);
    return FName(FString(Name));
}
