/*
 * Turns a model file into vertex and index lists and uploads them to OpenGL. The constructor runs
 * the path import, which reads the bytes and hands them to the in-memory import; that one checks
 * the scene, copies its first mesh and creates the buffers last. A refusal returns before any
 * vertex is stored, with the reason in m_Fault and m_Loaded still false. Construction therefore
 * needs a current GL context, and ReleaseBuffers must be called before the model is destroyed,
 * since the destructor frees no GL objects.
 */
#include "engine/Model.h"

#include "platform/DataFile.h"

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <cmath>
#include <cstddef>
#include <cstdio>

namespace ZENDAR
{
namespace
{
std::string FileExtension(const std::string& path)
{
    // Only a dot after the last slash counts: "a/cube.obj" gives "obj", while "a.b/cube" gives an
    // empty string because its dot belongs to a folder.
    const size_t dot = path.rfind('.');
    const size_t slash = path.find_last_of("/\\");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return std::string();
    return path.substr(dot + 1);
}

bool Finite(const aiVector3D& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A position at an infinity or at no number at all would spread through the bounding volumes, the picking and the
// physics of every object drawn with the model.
bool AllFinite(const aiMesh& mesh)
{
    // A mesh without a position array passes, as the loop stops before its first read.
    for (unsigned i = 0; mesh.mVertices != nullptr && i < mesh.mNumVertices; ++i)
        if (!Finite(mesh.mVertices[i]))
            return false;
    return true;
}
} // namespace

Model::Model(const std::string& path) : m_Path(path)
{
    // A constructor returns no result, so callers learn of a failure from m_Loaded.
    if (!Import())
        std::printf("Model: Unable to load %s! (%s)\n", path.c_str(), m_Fault.c_str());
}

bool Model::Import()
{
    std::string bytes;
    const PLATFORM::DataFileStatus status = PLATFORM::ReadDataFile(m_Path, bytes);
    if (status != PLATFORM::DataFileStatus::Ok)
    {
        m_Fault = status == PLATFORM::DataFileStatus::Missing ? "no such file" : "the file is not read";
        return false;
    }
    return Import(bytes, FileExtension(m_Path));
}

bool Model::Import(const std::string& bytes, const std::string& formatHint)
{
    if (bytes.empty())
    {
        m_Fault = "the file is empty";
        return false;
    }
    // The importer owns the scene and frees it on return, so everything the model keeps is copied
    // out below.
    Assimp::Importer importer;
    // Triangulation cuts larger polygons into triangles, joining lets faces share vertices through
    // the index list, and sorting puts points and lines into meshes apart from the triangles.
    const unsigned flags =
        aiProcess_CalcTangentSpace | aiProcess_JoinIdenticalVertices | aiProcess_Triangulate | aiProcess_SortByPType;
    // From the bytes read through the data-file guard, so Assimp never opens a pipe or a device itself. The
    // game's models carry no material files (textures come from the texture lists).
    const aiScene* scene = importer.ReadFileFromMemory(bytes.data(), bytes.size(), flags, formatHint.c_str());
    if (scene == nullptr)
    {
        // Assimp's own words: "OBJ: vertex index out of range" for faces that point past a file cut short.
        m_Fault = importer.GetErrorString();
        return false;
    }
    if (scene->mNumMeshes == 0 || scene->mMeshes[0] == nullptr)
    {
        m_Fault = "it holds no mesh";
        return false;
    }
    // Further meshes in the scene are ignored.
    const aiMesh* mesh = scene->mMeshes[0];
    if (!AllFinite(*mesh))
    {
        m_Fault = "a vertex is not a finite number";
        std::printf("Model: %s has a vertex that is not a finite number\n", m_Path.c_str());
        return false;
    }

    if (mesh->mNumVertices != 0 && mesh->mVertices != nullptr)
    {
        m_Vertices.assign(mesh->mNumVertices, Vertex());
        for (unsigned i = 0; i < mesh->mNumVertices; ++i)
        {
            const aiVector3D& p = mesh->mVertices[i];
            // Positions get w = 1 so that a matrix's translation moves them; the directions below
            // get w = 0 so that it does not.
            m_Vertices[i].position = glm::vec4(p.x, p.y, p.z, 1.0f);
        }
        m_VertexCount = int(mesh->mNumVertices);
    }
    // Counted from the stored list, not the mesh: without positions n is 0, so the attribute loops
    // do nothing and every face with an index is left out.
    const unsigned n = unsigned(m_Vertices.size());
    if (mesh->HasNormals())
        for (unsigned i = 0; i < n; ++i)
            m_Vertices[i].normal = glm::vec4(mesh->mNormals[i].x, mesh->mNormals[i].y, mesh->mNormals[i].z, 0.0f);
    if (mesh->HasTangentsAndBitangents())
        for (unsigned i = 0; i < n; ++i)
        {
            const aiVector3D& t = mesh->mTangents[i];
            const aiVector3D& b = mesh->mBitangents[i];
            m_Vertices[i].tangent = glm::vec4(t.x, t.y, t.z, 0.0f);
            m_Vertices[i].bitangent = glm::vec4(b.x, b.y, b.z, 0.0f);
        }
    if (mesh->mNumFaces != 0 && mesh->mFaces != nullptr)
    {
        m_FaceCount = int(mesh->mNumFaces);
        unsigned outside = 0;
        for (unsigned f = 0; f < mesh->mNumFaces; ++f)
        {
            const aiFace& face = mesh->mFaces[f];
            // An index past the vertex list would make the draw read outside the buffer; the whole face goes, so
            // the faces after it keep their own corners.
            bool inside = true;
            // With n = 8, index 7 is kept and index 8 drops its face.
            for (unsigned k = 0; k < face.mNumIndices; ++k)
                inside = inside && face.mIndices[k] < n;
            if (!inside)
            {
                ++outside;
                continue;
            }
            m_Indices.insert(m_Indices.end(), face.mIndices, face.mIndices + face.mNumIndices);
        }
        if (outside > 0)
            std::printf("Model: %s has %u faces that point past its %u vertices (cut short?); they are left out\n",
                        m_Path.c_str(), outside, n);
        // Taken after the filtering: 12 triangles with one left out give 33 indices, while
        // m_FaceCount stays 12.
        m_IndexCount = int(m_Indices.size());
    }
    // Only the first texture coordinate set is used, and only its first two components.
    if (mesh->HasTextureCoords(0))
        for (unsigned i = 0; i < n; ++i)
            m_Vertices[i].texCoord = glm::vec2(mesh->mTextureCoords[0][i].x, mesh->mTextureCoords[0][i].y);

    CreateBuffers();
    m_Loaded = true;
    return true;
}

void Model::CreateBuffers()
{
    glGenVertexArrays(1, &m_VAO);
    // The vertex array must be bound first, because it records the index buffer binding and the
    // attribute layout set below.
    glBindVertexArray(m_VAO);
    glGenBuffers(1, &m_VBO);
    glBindBuffer(GL_ARRAY_BUFFER, m_VBO);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_Vertices.size() * sizeof(Vertex)), m_Vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &m_IBO);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_IBO);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m_Indices.size() * sizeof(uint32_t)), m_Indices.data(),
                 GL_STATIC_DRAW);
    struct Attribute
    {
        GLint components;
        size_t offset;
    } const attributes[] = {
        {4, offsetof(Vertex, position)},  {4, offsetof(Vertex, normal)},  {4, offsetof(Vertex, tangent)},
        {4, offsetof(Vertex, bitangent)}, {2, offsetof(Vertex, texCoord)},
    };
    // The table's order fixes the attribute locations, 0 for position up to 4 for texCoord, so
    // vertex shaders must declare their inputs to match.
    for (GLuint i = 0; i < 5; ++i)
    {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, attributes[i].components, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(attributes[i].offset));
    }
    // Unbound so that later index buffer bindings do not change this model's vertex array.
    glBindVertexArray(0);
}

void Model::ReleaseBuffers()
{
    if (m_IBO != 0)
        glDeleteBuffers(1, &m_IBO);
    if (m_VBO != 0)
        glDeleteBuffers(1, &m_VBO);
    if (m_VAO != 0)
        glDeleteVertexArrays(1, &m_VAO);
    // Zeroed names make a second call harmless; the vertex and index lists in memory stay.
    m_VAO = m_VBO = m_IBO = 0;
}
} // namespace ZENDAR
