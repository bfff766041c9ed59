// The global list that owns and draws the 2D elements.
#pragma once

namespace ZENDAR
{
class UIRenderer
{
public:
    static UIRenderer& Instance()
    {
        static UIRenderer renderer;
        return renderer;
    }

    void Init() {}
};
} // namespace ZENDAR
