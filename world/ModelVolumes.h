// The bounding volumes of a model: a sphere, an axis-aligned box and an oriented box fitted once to its vertices in
// model space, each outlined with a debug model's mesh. The engine's model keeps them (Model::m_Volumes) without
// knowing what they are; the world fits them as the model manager loads each model, and reads them through here.
#pragma once

#include "engine/Model.h"
#include "world/BV.h"

#include <string>
#include <vector>

namespace ZENDAR
{
class ModelMgr;

struct ModelVolumes : IModelVolumes
{
    // Of their kinds, with no size: what a model without vertices keeps.
    ModelVolumes();

    // Ritter's sphere, the tight axis-aligned box and the fitted oriented box of the vertices; outlines untouched.
    void FitToVertices(const std::vector<Vertex>& vertices);

    BS m_BS;
    AABB m_AABB;
    OBB m_OBB;
};

// The model's volumes; a model that has none answers with empty ones.
const ModelVolumes& VolumesOf(const Model& model);
// The model's own volumes, made empty when it has none yet, for whoever fits or sets them.
ModelVolumes& EditVolumesOf(Model& model);

// Fits the model's volumes to its vertices and gives them the outlines of MODEL_DSPHERE and MODEL_DCUBE, which must
// be loaded first (they are reported when missing). A model without vertices keeps empty volumes. The model
// manager calls it for every model it loads.
void FitModelVolumes(Model& model, const ModelMgr& models, const std::string& identifier);
} // namespace ZENDAR
