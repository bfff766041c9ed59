// The records of glm's float vectors, so that vectors can be nested in reflected objects and shown on panels.
#pragma once

namespace ZENDAR
{
void RegisterVec2Meta();
void RegisterVec3Meta();
void RegisterVec4Meta();
} // namespace ZENDAR
