// The transforms every model matrix is built from: translation x rotation x scale, rotation as Euler degrees.
#pragma once

#include <glm/glm.hpp>

namespace ZENDAR
{

// Rx(x) * Ry(y) * Rz(z): applied to a column vector, the Z rotation acts first.
glm::mat4 MakeRotationMatrix(float x, float y, float z);
glm::mat4 MakeTranslationMatrix(const glm::vec3& v);
glm::mat4 MakeScaleMatrix(const glm::vec3& v);
// out = translation x rotation x scale; a result that is not finite leaves out as it was.
void BuildModelMatrix(glm::mat4& out, const glm::vec3& position, const glm::vec3& rotation, const glm::vec3& scale);

} // namespace ZENDAR
