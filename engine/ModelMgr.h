// The loaded models by identifier (MODEL_...), from the model list files. Every model but the two outline meshes
// MODEL_DSPHERE and MODEL_DCUBE carries bounding volumes fitted to its vertices, which outline with those meshes;
// the world fits them (s_FitVolumes) as each model loads.
#pragma once

#include "engine/Model.h"

#include <memory>
#include <string>
#include <unordered_map>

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

    // Loads every "<identifier> <path>" line; an identifier already loaded keeps its first model. False when the
    // list file cannot be opened.
    bool LoadModels(const std::string& path);
    // Frees every model and its GL objects and empties both tables (the close step).
    void ClearModels();

    // The model of an identifier, or null when no list loaded one.
    Model* GetModel(const std::string& identifier) const;
    // Every model, the outline meshes included.
    const std::unordered_map<std::string, std::unique_ptr<Model>>& GetModels() const { return m_Models; }
    // The models the editor offers: all but the outline meshes.
    const std::unordered_map<std::string, Model*>& GetSelectableModels() const { return m_SelectableModels; }

    // Fits a loaded model's volumes (the world's fitting, which the composition root sets); without it models
    // load with no volumes.
    using FitVolumesFn = void (*)(Model& model, const ModelMgr& models, const std::string& identifier);
    static inline FitVolumesFn s_FitVolumes = nullptr;

private:
    std::unordered_map<std::string, std::unique_ptr<Model>> m_Models{8};
    std::unordered_map<std::string, Model*> m_SelectableModels{8};
};
} // namespace ZENDAR
