// Game state 3: the loading screen. It is drawn once; the next frame frees it and builds the level while that
// picture stays on the display.
#pragma once

namespace ZENDAR
{
void GS_Loading_Load();
void GS_Loading_Init();
void GS_Loading_Update(float dt);
void GS_Loading_Draw();
void GS_Loading_Free();
} // namespace ZENDAR
