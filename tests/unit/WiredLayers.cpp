// The unit tests run with the layers wired as the game wires them, so a pause shows the pause menu and the unlock
// key reaches the level progress here too.
#include <gtest/gtest.h>

#include "game/Wiring.h"

namespace
{
class WiredLayers : public ::testing::Environment
{
public:
    void SetUp() override { ZENDAR::ConnectLayers(); }
};

const ::testing::Environment* const g_WiredLayers = ::testing::AddGlobalTestEnvironment(new WiredLayers);
} // namespace
