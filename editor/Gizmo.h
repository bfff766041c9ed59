// The editor's transform gizmo.
#pragma once

namespace ZENDAR
{
class Gizmo
{
public:
    static Gizmo& Instance()
    {
        static Gizmo gizmo;
        return gizmo;
    }
};
} // namespace ZENDAR
