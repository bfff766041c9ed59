// The single orbit camera.
#pragma once

namespace ZENDAR
{
class Camera
{
public:
    static Camera& Instance()
    {
        static Camera camera;
        return camera;
    }

    void SetPerspective(int, int) {}
    void SetOrtho(int, int) {}
};
} // namespace ZENDAR
