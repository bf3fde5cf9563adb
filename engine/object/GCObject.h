#pragma once

#include "core/String.h"
#include "object/Object.h"

#include <mutex>
#include <vector>

class FReferenceCollector;
class UGCObjectReferencer;

// Base of plain C++ holders of object references: the engine's referencer
// asks each registered holder for its references at every collection.
class FGCObject
{
public:
    // Registers with the engine's referencer (made when missing), unless
    // the engine is already shutting down.
    FGCObject();
    FGCObject(const FGCObject& Other);
    // A holder stays registered, or not, as it was made: its registration
    // is its own, not the assigned holder's.
    FGCObject& operator=(const FGCObject&) { return *this; }
    // Unregisters, when registered and the referencer still exists.
    virtual ~FGCObject();

    virtual void AddReferencedObjects(FReferenceCollector& Collector) = 0;
    virtual FString GetReferencerName() const;
    virtual bool GetReferencerPropertyName(UObject* Object, FString& OutPropertyName) const;

    // The engine's one referencer: an unnamed object in the transient
    // package, in the root set, made on first use. A plain pointer with no
    // destructor of its own, cleared when the referencer is destroyed: the
    // destructors of static holders, which run after the engine has shut
    // down, read null and leave it alone.
    static UGCObjectReferencer* GGCObjectReferencer;
    static void StaticInit();
    // At shut-down: destroys the referencer. Holders still registered are
    // no longer asked for their references and unregister nothing.
    static void StaticExit();

protected:
    bool bRegistered = false;

private:
    void Register();
};

class UGCObjectReferencer : public UObject
{
    DECLARE_REFLECTED_CLASS(UGCObjectReferencer, UObject)
public:
    UGCObjectReferencer() = default;
    ~UGCObjectReferencer() override;

    // Both may be called from any thread.
    void AddObject(FGCObject* Object);
    void RemoveObject(FGCObject* Object);
    bool IsRegistered(const FGCObject* Object);

    static void AddReferencedObjects(UObject* This, FReferenceCollector& Collector);

private:
    std::mutex Lock;
    std::vector<FGCObject*> ReferencedObjects;
};
