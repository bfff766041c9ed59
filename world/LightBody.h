// The physics body a marked light carries so that the editor can pick it: the marker ball's volumes, placed on the
// light, its oriented box a little larger than the ball so that a click on the outline still finds it.
#pragma once

#include "engine/Light.h"
#include "world/PHYComponent.h"

#include <memory>

namespace ZENDAR
{
class LightBody : public ILightBody
{
public:
    void Place(const MarkedLight& light) override;
    void Follow(const MarkedLight& light) override;

    PHYComponent m_Body;
};

// A new light's body (MarkedLight::s_MakeBody).
std::unique_ptr<ILightBody> MakeLightBody();

// The light's picking body; null when it has none.
PHYComponent* BodyOf(const MarkedLight& light);
} // namespace ZENDAR
