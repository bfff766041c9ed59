/*
 * Clears the given AI's action queue, so `ai` must not be null.
 */
#include "flow/ScriptFiles.h"

#include "world/AI.h"

namespace ZENDAR
{
void BuildAIScript(AI* ai, const std::string&)
{
    ai->ClearActions();
}

void BuildCameraScript(const std::string&) {}
} // namespace ZENDAR
