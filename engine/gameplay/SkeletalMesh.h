#pragma once

#include "core/Math.h"
#include "object/Object.h"

#include <vector>

// An axis-aligned box and a sphere about one origin that hold a mesh.
struct FBoxSphereBounds
{
    FVector Origin;
    FVector BoxExtent;
    float SphereRadius = 0.f;
};

// A named place on a mesh that other components attach to: a transform
// relative to the mesh's component (this engine has no bones).
struct FSkeletalMeshSocket
{
    FName SocketName;
    FTransform RelativeTransform;
};

// A mesh asset: its sockets and its bounds. Nothing here renders it.
class USkeletalMesh : public UObject
{
    DECLARE_REFLECTED_CLASS(USkeletalMesh, UObject)
public:
    USkeletalMesh();

    // The socket of that name, or null.
    const FSkeletalMeshSocket* FindSocket(FName SocketName) const;

    std::vector<FSkeletalMeshSocket> Sockets;
    FBoxSphereBounds Bounds;

private:
    friend class USkeletalMeshComponent;

    // Sockets asked for that the mesh lacks, each reported once.
    mutable std::vector<FName> ReportedMissingSockets;
};
