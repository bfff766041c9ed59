// One triangle mesh imported with Assimp and uploaded as a vertex array with a vertex and an index buffer, with the
// three bounding volumes fitted to its vertices in model space. Owned by ModelMgr; everybody else borrows it.
//
// The volumes are the world's (world/ModelVolumes.h): the model only keeps them, as whatever the world fitted when
// the model manager loaded it.
#pragma once

#include "engine/Vertex.h"
#include "platform/GLApi.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ZENDAR
{
// The bounding volumes a model keeps for the world, which defines them.
class IModelVolumes
{
public:
    virtual ~IModelVolumes() = default;
};

class Model
{
public:
    // Imports the file; on failure says so, and the model stays empty (it draws nothing).
    explicit Model(const std::string& path);
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;
    ~Model() = default; // GL objects go with ReleaseBuffers, while a context exists

    bool Import();
    // The same from a file's bytes in memory; formatHint is the file's extension ("obj"). A position that is not
    // a finite number refuses the whole model.
    bool Import(const std::string& bytes, const std::string& formatHint);
    void CreateBuffers();
    void ReleaseBuffers();

    std::string m_Path;
    bool m_Loaded = false;
    std::vector<Vertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
    int m_VertexCount = 0;
    int m_FaceCount = 0;
    int m_IndexCount = 0;
    GLuint m_VAO = 0;
    GLuint m_VBO = 0;
    GLuint m_IBO = 0;
    std::unique_ptr<IModelVolumes> m_Volumes; // none until the world fits them
    std::string m_Fault; // why the last import failed, for its message
};
} // namespace ZENDAR
