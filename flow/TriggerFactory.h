// Creates trigger conditions and outcomes by class name and id.
#pragma once

namespace ZENDAR
{
class TriggerFactory
{
public:
    static void RegisterAll() {}
};
} // namespace ZENDAR
