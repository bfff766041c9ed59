#include "engine/ModelMgr.h"

#include "engine/Utilities.h"

#include <cstdio>
#include <vector>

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

Model* ModelMgr::GetModel(const std::string& identifier) const
{
    const auto found = m_Models.find(identifier);
    return found == m_Models.end() ? nullptr : found->second.get();
}

void ModelMgr::FitBoundingVolumes(Model& model, const std::string& identifier) const
{
    if (model.m_Vertices.empty())
        return;
    model.m_BS.GrowToContain(model.m_Vertices, model.m_Vertices.size());
    model.m_AABB.FitToVertices(model.m_Vertices);
    glm::vec3 centre(0.0f);
    model.m_OBB.FitToVertices(model.m_Vertices, centre);
    model.m_OBB.m_Center = centre;

    const Model* sphere = GetModel("MODEL_DSPHERE");
    const Model* cube = GetModel("MODEL_DCUBE");
    if (sphere == nullptr || cube == nullptr)
        std::printf("ModelMgr: MODEL_DSPHERE and MODEL_DCUBE must be loaded first; the volumes of %s have no "
                    "outline\n",
                    identifier.c_str());
    if (sphere)
        CopyDebugMesh(model.m_BS, *sphere);
    if (cube)
    {
        CopyDebugMesh(model.m_AABB, *cube);
        CopyDebugMesh(model.m_OBB, *cube);
    }
}

bool ModelMgr::LoadModels(const std::string& path)
{
    std::vector<std::string> lines;
    if (!ReadFileLines(path.c_str(), lines))
        return false;
    for (const std::string& line : lines)
    {
        const size_t space = line.find(' ');
        const std::string identifier = line.substr(0, space);
        const std::string file = space == std::string::npos ? line : line.substr(space + 1);
        if (m_Models.count(identifier))
        {
            // The first model of an identifier stays, and objects may already hold it; the later line is only
            // reported, not imported at all.
            std::printf("ModelMgr: %s is already loaded; %s is not used\n", identifier.c_str(), file.c_str());
            continue;
        }
        auto model = std::make_unique<Model>(file);
        Model& stored = *model;
        m_Models.emplace(identifier, std::move(model));
        if (identifier != "MODEL_DSPHERE" && identifier != "MODEL_DCUBE")
        {
            FitBoundingVolumes(stored, identifier);
            m_SelectableModels.emplace(identifier, &stored);
        }
    }
    std::printf("Models loaded successfully.\n");
    return true;
}

void ModelMgr::ClearModels()
{
    for (auto& pair : m_Models)
        pair.second->ReleaseBuffers();
    m_SelectableModels.clear();
    m_Models.clear();
}
} // namespace ZENDAR
