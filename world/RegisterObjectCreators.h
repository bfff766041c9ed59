// Registers the creators of the placed game-object classes by class name, once, at start-up.
#pragma once

namespace ZENDAR
{
inline void RegisterObjectCreators() {}
} // namespace ZENDAR
