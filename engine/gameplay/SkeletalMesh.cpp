/*
 * Registers the mesh asset class and finds sockets by a linear search, so the first of two sockets
 * sharing a name wins.
 */
#include "gameplay/SkeletalMesh.h"

#include "world/EnginePackage.h"

USkeletalMesh::USkeletalMesh() = default;

const FSkeletalMeshSocket* USkeletalMesh::FindSocket(FName SocketName) const
{
    for (const FSkeletalMeshSocket& Socket : Sockets)
    {
        if (Socket.SocketName == SocketName)
        {
            return &Socket;
        }
    }
    return nullptr;
}

IMPLEMENT_REFLECTED_CLASS(USkeletalMesh, EngineClassPackage, {.DescriptorFlags = EngineAssetDescriptorFlags})
