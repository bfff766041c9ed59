/*
 * Keeps the models named by the list files and lends them out as plain pointers. Loading takes one
 * line at a time: it imports the model, stores it, then has its volumes fitted and offers it for
 * selection unless it is an outline mesh. Borrowed pointers stay valid until ClearModels.
 */
#include "engine/ModelMgr.h"

#include "engine/Utilities.h"

#include <cstdio>
#include <vector>

namespace ZENDAR
{
Model* ModelMgr::GetModel(const std::string& identifier) const
{
    const auto found = m_Models.find(identifier);
    return found == m_Models.end() ? nullptr : found->second.get();
}

bool ModelMgr::LoadModels(const std::string& path)
{
    std::vector<std::string> lines;
    if (!ReadFileLines(path.c_str(), lines))
        return false;
    for (const std::string& line : lines)
    {
        const ListLine split = SplitListLine(line);
        const std::string& identifier = split.identifier;
        // A line with no second part serves as both identifier and path.
        const std::string file = split.hasRest ? split.rest : line;
        if (m_Models.count(identifier))
        {
            // The first model of an identifier stays, and objects may already hold it; the later line is only
            // reported, not imported at all.
            std::printf("ModelMgr: %s is already loaded; %s is not used\n", identifier.c_str(), file.c_str());
            continue;
        }
        auto model = std::make_unique<Model>(file);
        Model& stored = *model;
        // Stored even when its import failed, so GetModel then returns an empty model, not null.
        m_Models.emplace(identifier, std::move(model));
        if (identifier != "MODEL_DSPHERE" && identifier != "MODEL_DCUBE")
        {
            if (s_FitVolumes)
                s_FitVolumes(stored, *this, identifier);
            m_SelectableModels.emplace(identifier, &stored);
        }
    }
    std::printf("Models loaded successfully.\n");
    return true;
}

void ModelMgr::ClearModels()
{
    // Released by hand, since destroying a Model leaves its GL objects alive; this needs the
    // context to still exist.
    for (auto& pair : m_Models)
        pair.second->ReleaseBuffers();
    m_SelectableModels.clear();
    m_Models.clear();
}
} // namespace ZENDAR
