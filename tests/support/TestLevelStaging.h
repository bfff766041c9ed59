// The test level lives under tests/fixtures/level, not in the shipped Resources. A test that plays it stages it into
// its own fresh copy of Resources first: the layout, lights and trigger file are copied in, and its manifest entries
// are added to whatever manifest the copy has.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace fixture
{
// The test level's fixture folder (its Resources tree and manifest files).
std::filesystem::path TestLevelFixtureDir();

// Copies the fixture's Resources tree into `resources` and adds the entries of the fixture manifest, then of each
// extra manifest, to resources/XML/LevelDataManifest.xml. The fixture's own entry (the test level) is added only
// when the title is new; an extra manifest's entry takes the place of the shipped one of its title, so that a test
// can play the test level where a shipped level stands. The manifest is made from the first of them when there is
// none. False, with `error` saying why, on any failure.
bool StageTestLevel(const std::filesystem::path& resources, const std::vector<std::filesystem::path>& extraManifests,
                    std::string& error);
} // namespace fixture
