// The camera shots built into the program rather than read from a level's camera script file, kept in a table of
// (name, builder) in registration order.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace ZENDAR
{
class GameObjInst;

namespace Camera_Script
{
// Called without an object a builder gives its list's name, its own name; with one, it appends its clips to the
// list of that name (made when there is none) and plays it.
using Builder = std::string (*)(GameObjInst* object);

// A 10 s flight around the object.
std::string TEST(GameObjInst* object = nullptr);
// Level 2-1's opening view across the level, then back (the object only has to be non-null).
std::string L2_1_Camera1(GameObjInst* object = nullptr);
// Level 4-1's opening view.
std::string L4_1_Camera1(GameObjInst* object = nullptr);

// An unnamed entry that builds nothing, then the three above.
const std::vector<std::pair<std::string, Builder>>& BuiltInLists();
} // namespace Camera_Script
} // namespace ZENDAR
