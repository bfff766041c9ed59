#include "editor/ChoiceLists.h"

namespace ZENDAR
{
// The lists themselves belong to the object panels; until they are built there is no pick to apply.
void ApplyModelSelection(GameObjInst*) {}
void ApplyTextureSelection(GameObjInst*) {}
void ApplyScriptSelection(GameObjInst*) {}
void ApplyParticleTextureSelection(GRAPHICS::ParticleEffect*) {}
} // namespace ZENDAR
