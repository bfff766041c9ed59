// Game state 7: the particle-effect editor. Registered, never requested.
#pragma once

namespace ZENDAR
{
inline void GS_ParticleEditor_Load() {}
inline void GS_ParticleEditor_Init() {}
inline void GS_ParticleEditor_Update(float) {}
inline void GS_ParticleEditor_Draw() {}
inline void GS_ParticleEditor_Free() {}
} // namespace ZENDAR
