// Game state 0: the logo splash. It installs the texture demand list and the first interleave list, loads one
// texture of that list per frame while the logo shows, and moves on to state 1 once the list is done.
#pragma once

namespace ZENDAR
{
void GS_Splash_Load();
void GS_Splash_Init();
void GS_Splash_Update(float dt);
void GS_Splash_Draw();
} // namespace ZENDAR
