// The player of the level's dialog lines, as far as the characters ask it.
#pragma once

namespace ZENDAR
{
class DialogPlayer
{
public:
    static DialogPlayer& Instance()
    {
        static DialogPlayer player;
        return player;
    }

    // A line is shown or waited for.
    bool IsPlaying() const { return m_IsPlaying; }

    bool m_IsPlaying = false;
};
} // namespace ZENDAR
