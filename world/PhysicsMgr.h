// The level's fixed-step physics clock and step.
#pragma once

#include <cstdint>

namespace ZENDAR
{
class PhysicsMgr
{
public:
    static PhysicsMgr& Instance()
    {
        static PhysicsMgr mgr;
        return mgr;
    }

    double m_Accumulator = 0.0; // real time not yet simulated, seconds
    double m_LastTime = 0.0; // clock reading at the last update
    int32_t m_StepCount = 0; // steps run since creation; movers act once per change
};
} // namespace ZENDAR
