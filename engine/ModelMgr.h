// The loaded models by identifier.
#pragma once

#include <string>

namespace ZENDAR
{
class ModelMgr
{
public:
    static ModelMgr& Instance()
    {
        static ModelMgr mgr;
        return mgr;
    }

    // False when the list file cannot be opened.
    bool LoadModels(const std::string&) { return false; }
    // Empties the table of all models (the close step).
    void ClearModels() {}
};
} // namespace ZENDAR
