// The player of camera clip lists, as far as the game controls use it.
#pragma once

namespace ZENDAR
{
class ClipPlayer
{
public:
    static ClipPlayer& Instance()
    {
        static ClipPlayer player;
        return player;
    }

    // A list plays and its current clip is not a skip clip: the camera belongs to the script.
    bool IsPlaying() const { return false; }
    // The current list becomes none and the camera goes back to where it was before the list.
    void Stop() {}
};
} // namespace ZENDAR
