/*
 * Fits a model's bounding volumes when it is loaded and hands them out afterwards. FitModelVolumes
 * gets the model's own set through EditVolumesOf, fits it to the vertices and then adds the
 * outline meshes. Readers go through VolumesOf, which never creates anything.
 */
#include "world/ModelVolumes.h"

#include "engine/ModelMgr.h"

#include <cstdio>

namespace ZENDAR
{
namespace
{
void CopyDebugMesh(BV& volume, const Model& mesh)
{
    volume.SetDebugMesh(mesh.m_Vertices, mesh.m_Indices, uint32_t(mesh.m_VertexCount), uint32_t(mesh.m_FaceCount),
                        uint32_t(mesh.m_IndexCount), mesh.m_VAO, mesh.m_VBO, mesh.m_IBO);
}
} // namespace

// BV::TestIntersection chooses its casts by these tags, so each must name the class of its member.
ModelVolumes::ModelVolumes()
{
    m_BS.m_BVType = BVTYPE_SPHERE;
    m_AABB.m_BVType = BVTYPE_AABB;
}

void ModelVolumes::FitToVertices(const std::vector<Vertex>& vertices)
{
    m_BS.GrowToContain(vertices, vertices.size());
    m_AABB.FitToVertices(vertices);
    glm::vec3 centre(0.0f);
    // The oriented box's centre passes through a local and is stored in a step of its own after
    // the fit.
    m_OBB.FitToVertices(vertices, centre);
    m_OBB.m_Center = centre;
}

const ModelVolumes& VolumesOf(const Model& model)
{
    // One constant empty set serves all models without volumes, so reading leaves the model
    // unchanged and the returned reference stays valid.
    static const ModelVolumes kNone;
    // Only the world puts volumes on a model, and only of this kind.
    const auto* volumes = static_cast<const ModelVolumes*>(model.m_Volumes.get());
    return volumes ? *volumes : kNone;
}

ModelVolumes& EditVolumesOf(Model& model)
{
    if (!model.m_Volumes)
        model.m_Volumes = std::make_unique<ModelVolumes>();
    return *static_cast<ModelVolumes*>(model.m_Volumes.get());
}

void FitModelVolumes(Model& model, const ModelMgr& models, const std::string& identifier)
{
    // This comes before the vertex check so that a model without vertices also gets a set of its
    // own.
    ModelVolumes& volumes = EditVolumesOf(model);
    if (model.m_Vertices.empty())
        return;
    volumes.FitToVertices(model.m_Vertices);

    const Model* sphere = models.GetModel("MODEL_DSPHERE");
    const Model* cube = models.GetModel("MODEL_DCUBE");
    if (sphere == nullptr || cube == nullptr)
        std::printf("ModelMgr: MODEL_DSPHERE and MODEL_DCUBE must be loaded first; the volumes of %s have no "
                    "outline\n",
                    identifier.c_str());
    // A missing debug model costs only the outlines made from it; the fitted sizes stay, and the
    // other debug model is still used.
    if (sphere)
        CopyDebugMesh(volumes.m_BS, *sphere);
    if (cube)
    {
        CopyDebugMesh(volumes.m_AABB, *cube);
        CopyDebugMesh(volumes.m_OBB, *cube);
    }
}
} // namespace ZENDAR
