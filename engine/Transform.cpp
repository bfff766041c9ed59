#include "engine/Transform.h"

#include <cmath>

namespace ZENDAR
{

namespace
{
// The factor the data was authored with; glm::radians would round differently in the last bit.
constexpr float kDegToRad = 0.017453292f;
}

glm::mat4 MakeRotationMatrix(float x, float y, float z)
{
    const float cx = std::cos(x * kDegToRad), sx = std::sin(x * kDegToRad);
    const float cy = std::cos(y * kDegToRad), sy = std::sin(y * kDegToRad);
    const float cz = std::cos(z * kDegToRad), sz = std::sin(z * kDegToRad);

    // glm is column-major: m[column][row].
    glm::mat4 rx(1.0f), ry(1.0f), rz(1.0f);
    rx[1][1] = cx;  rx[2][1] = -sx;
    rx[1][2] = sx;  rx[2][2] = cx;

    ry[0][0] = cy;  ry[2][0] = sy;
    ry[0][2] = -sy; ry[2][2] = cy;

    rz[0][0] = cz;  rz[1][0] = -sz;
    rz[0][1] = sz;  rz[1][1] = cz;
    return rx * ry * rz;
}

glm::mat4 MakeTranslationMatrix(const glm::vec3& v)
{
    glm::mat4 m(1.0f);
    m[3] = glm::vec4(v, 1.0f);
    return m;
}

glm::mat4 MakeScaleMatrix(const glm::vec3& v)
{
    glm::mat4 m(1.0f);
    m[0][0] = v.x;
    m[1][1] = v.y;
    m[2][2] = v.z;
    return m;
}

void BuildModelMatrix(glm::mat4& out, const glm::vec3& position, const glm::vec3& rotation, const glm::vec3& scale)
{
    const glm::mat4 m = MakeTranslationMatrix(position) * MakeRotationMatrix(rotation.x, rotation.y, rotation.z) *
                        MakeScaleMatrix(scale);
    // One NaN from a bad position or angle would make the object vanish for good; it keeps its last good matrix.
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (!std::isfinite(m[c][r]))
                return;
    out = m;
}

} // namespace ZENDAR
