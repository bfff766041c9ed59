// The choice lists of the object panels (models, textures, scripts, particle textures): what the user picked in a
// list is applied to the object, or the edited particle effect, once per editor frame.
#pragma once

namespace GRAPHICS
{
struct ParticleEffect;
}

namespace ZENDAR
{
class GameObjInst;

void ApplyModelSelection(GameObjInst* object);
void ApplyTextureSelection(GameObjInst* object);
// Only for an AIWaypoint: its AI script and camera script.
void ApplyScriptSelection(GameObjInst* object);
void ApplyParticleTextureSelection(GRAPHICS::ParticleEffect* effect);
} // namespace ZENDAR
