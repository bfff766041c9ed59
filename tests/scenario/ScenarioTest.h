// What the tests that play the game share: the booted game (one per process) and a few read-backs.
#pragma once

#include "driver/FrameDriver.h"

#include <gtest/gtest.h>

#include <string>

namespace scenario
{
// The game, booted on first use the same way for every test of the binary (the first level's title is staged to
// play the test level in its place), so a run of the whole binary in one process and a run of one test each give
// the same game.
inline driver::FrameDriver& Game()
{
    driver::FrameDriver& game = driver::FrameDriver::Instance();
    driver::Options options;
    options.extraManifests = {driver::FirstLevelAsTestLevelManifest()};
    EXPECT_TRUE(game.Boot(options)) << game.Error();
    return game;
}

// The colour of a window pixel (from the top left) in the frame last shown.
struct Pixel
{
    int r = 0, g = 0, b = 0;
    int Brightness() const { return r + g + b; }
};
Pixel ShownPixel(int x, int y);
} // namespace scenario
