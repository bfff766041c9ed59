// What the rest of the game asks of the running level: to end it (after the next level was made current), to put
// the player back after a death, or to build it afresh. The level state reads and clears these; whoever asks needs
// nothing of the level state itself.
#pragma once

namespace ZENDAR
{
// Raised by GoToLevel after it has made the next level current: the level fades to black and restarts with it.
inline bool EndOfLevelRequested = false;
// Raised with the restart after a death; the next Init puts the player back (at the checkpoint when there is one).
inline bool RespawnPending = false;

// The next frame frees and rebuilds the level, without its checkpoint.
void RequestLevelRestart();
} // namespace ZENDAR
