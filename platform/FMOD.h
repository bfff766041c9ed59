// The sound library's interface, standing in for FMOD Ex.
#pragma once

namespace FMOD
{
class System
{
public:
    int update() { return 0; }
    int release() { return 0; }
};
} // namespace FMOD
