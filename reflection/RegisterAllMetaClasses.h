// Registers the run-time record of every reflected type, once, at start-up.
#pragma once

namespace ZENDAR
{
inline void RegisterAllMetaClasses() {}
} // namespace ZENDAR
