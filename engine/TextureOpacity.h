// Whether a texture is opaque everywhere (every texel's alpha 255): what is drawn with it, at full opacity, hides
// whatever lies behind it, so the level can draw it before the sky and shade only its nearest surface.
#pragma once

namespace ZENDAR
{
class Texture;

// Read back from the texture the first time it is asked about and remembered for that texture as loaded; no texture
// (which draws black) counts as opaque. Needs the GL context.
bool IsTextureOpaque(const Texture* texture);
} // namespace ZENDAR
