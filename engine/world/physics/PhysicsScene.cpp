#include "world/physics/PhysicsNative.h"

namespace Engine::Detail
{
namespace
{
uint64 PairKey(uint32 A, uint32 B)
{
    return A < B ? (uint64(A) << 32) | B : (uint64(B) << 32) | A;
}
} // namespace

FPhysicsScene::FPhysicsScene() : Native(std::make_unique<FNative>())
{
    Native->World.setGravity(btVector3(0.f, 0.f, ToBulletLength(GravityZ)));
    Native->World.getPairCache()->setOverlapFilterCallback(&Native->PairFilter);
    // Bodies that the engine moves update their own bounds when moved; the
    // step then only refreshes the bodies that are awake.
    Native->World.setForceUpdateAllAabbs(false);
    // Pairs are found once per step rather than at every move.
    Native->Broadphase.m_deferedcollide = true;
}

FPhysicsScene::~FPhysicsScene()
{
    // Bodies may outlive their scene (their owners are collected later):
    // they let go of it here and do nothing when they go.
    for (FPhysicsBody* Body : Bodies)
    {
        Body->RemoveFromWorld();
        Body->Scene = nullptr;
    }
}

std::unique_ptr<FPhysicsBody> FPhysicsScene::CreateBody(const FPhysicsBodySetup& Setup)
{
    std::unique_ptr<FPhysicsBody> Body(new FPhysicsBody(*this, Setup, NextBodyId++));
    Register(*Body);
    Body->AddToWorld();
    return Body;
}

void FPhysicsScene::Register(FPhysicsBody& Body)
{
    Body.SceneIndex = static_cast<uint32>(Bodies.size());
    Bodies.push_back(&Body);
}

void FPhysicsScene::Unregister(FPhysicsBody& Body)
{
    const uint32 Index = Body.SceneIndex;
    Bodies[Index] = Bodies.back();
    Bodies[Index]->SceneIndex = Index;
    Bodies.pop_back();
    // A contact handed out must not name a body that is gone.
    std::erase_if(Contacts,
                  [&Body](const FPhysicsContact& Contact) { return Contact.BodyA == &Body || Contact.BodyB == &Body; });
}

void FPhysicsScene::Step(float DeltaSeconds)
{
    Contacts.clear();
    if (DeltaSeconds <= 0.f)
    {
        return;
    }
    // One solver step of exactly this length: the world keeps the clock.
    Native->World.stepSimulation(DeltaSeconds, 0);
    CollectContacts();
}

// Read from the contact manifolds after the solver is done, never from its
// callbacks: whoever hears of a contact may then change the scene freely.
void FPhysicsScene::CollectContacts()
{
    Native->NextTouchingPairs.clear();
    btCollisionDispatcher& Dispatcher = Native->Dispatcher;
    const int NumManifolds = Dispatcher.getNumManifolds();
    for (int ManifoldIndex = 0; ManifoldIndex < NumManifolds; ++ManifoldIndex)
    {
        const btPersistentManifold* Manifold = Dispatcher.getManifoldByIndexInternal(ManifoldIndex);
        const int NumPoints = Manifold->getNumContacts();
        FPhysicsBody* A = BodyOf(Manifold->getBody0());
        FPhysicsBody* B = BodyOf(Manifold->getBody1());
        if (NumPoints == 0 || !A || !B || !(A->bNotifyContacts || B->bNotifyContacts))
        {
            continue;
        }
        // A pair stays in contact while Bullet keeps points for it, so a
        // resting body that hovers about zero distance is not reported again.
        const uint64 Key = PairKey(A->Id, B->Id);
        if (Native->TouchingPairs.contains(Key))
        {
            Native->NextTouchingPairs.insert(Key);
            continue;
        }
        btVector3 Location(0.f, 0.f, 0.f);
        btVector3 Impulse(0.f, 0.f, 0.f);
        btVector3 Normal(0.f, 0.f, 0.f);
        int NumTouching = 0;
        for (int PointIndex = 0; PointIndex < NumPoints; ++PointIndex)
        {
            const btManifoldPoint& Point = Manifold->getContactPoint(PointIndex);
            if (Point.getDistance() > 0.f)
            {
                continue;
            }
            ++NumTouching;
            Location += (Point.getPositionWorldOnA() + Point.getPositionWorldOnB()) * btScalar(0.5f);
            Impulse += Point.m_normalWorldOnB * Point.getAppliedImpulse();
            Normal += Point.m_normalWorldOnB;
        }
        if (NumTouching == 0)
        {
            continue;
        }
        Native->NextTouchingPairs.insert(Key);
        FPhysicsContact Contact;
        Contact.BodyA = A;
        Contact.BodyB = B;
        Contact.Location = ToEngineVector(Location / btScalar(NumTouching));
        Contact.Normal = ToEngineDirection(Normal).GetSafeNormal();
        Contact.NormalImpulse = ToEngineVector(Impulse);
        Contacts.push_back(Contact);
    }
    std::swap(Native->TouchingPairs, Native->NextTouchingPairs);
}

FCollisionQuery FCollisionQuery::ForBody(const FPhysicsBody& Body)
{
    FCollisionQuery Query;
    Query.ObjectType = Body.GetObjectType();
    Query.Responses = Body.GetResponses();
    Query.IgnoreBody = &Body;
    Query.IgnoreOwnerId = Body.GetOwnerId();
    return Query;
}

bool FCollisionQuery::Blocks(const FPhysicsBody& Other) const
{
    if (&Other == IgnoreBody || (IgnoreOwnerId != 0 && Other.GetOwnerId() == IgnoreOwnerId))
    {
        return false;
    }
    return FQueryFilter(*this).Blocks(
        MakeFilterBits(Other.GetObjectType(), Other.GetCollisionEnabled(), Other.GetResponses()));
}
} // namespace Engine::Detail
