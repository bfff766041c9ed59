// Plays the level's subtitles: one dialog line at a time on one of the two text areas, in its speaker's font,
// after its delay and for its display time, then on along the chain of next keys until the chain ends.
#pragma once

#include "engine/FrameLoop.h"
#include "flow/story/DialogData.h"

#include <string>

namespace ZENDAR
{
class DialogPlayer
{
public:
    using StateFn = void (*)(DialogPlayer& player);

    static DialogPlayer& Instance();

    DialogPlayer(const DialogPlayer&) = delete;
    DialogPlayer& operator=(const DialogPlayer&) = delete;

    // The current line becomes the database's line of that key; a key without a line is reported and leaves
    // none, which Start then refuses. The timer and the state stay.
    void SetDialog(const std::string& key);
    // Not playing yet: playing, timer 0, waiting for the line's delay. A player with no current line stays
    // stopped, so a missing line can never hold the guide before the camera.
    void Start();
    // Not playing, timer 0, both text areas empty, no state. The current line stays.
    void Stop();
    // Stop, SetDialog, Start: how every line is started by key.
    void PlayLine(const std::string& key);

    // The level's dialog step: while playing, the frame time is added to the timer and the state runs once.
    void Update(double frameTime = g_DeltaTime);

    // The two states.
    static void WaitDelay(DialogPlayer& player);
    static void WaitDisplay(DialogPlayer& player);

    // Puts the current line on its area in its speaker's font; an area other than 1 and 2 shows nothing.
    void ShowLine();
    // The text box font index of a line's speaker: 1 (the heroine) gives 2, 2 (Mary) gives 1, anything else 0.
    static int FontIndexOf(unsigned int fontTextureID);

    // A line is shown or waited for.
    bool IsPlaying() const { return m_IsPlaying; }

    // Sets the subtitle of area 1 or 2; the text boxes by default, replaceable where there is no GL.
    using AreaTextFn = void (*)(unsigned int area, const std::string& text);
    static AreaTextFn s_SetAreaText;

    const DialogData* m_CurrentLine = nullptr; // in the database
    std::string m_CurrentKey;
    bool m_IsPlaying = false;
    double m_Timer = 0.0;
    StateFn m_State = nullptr;

private:
    DialogPlayer() = default;
};
} // namespace ZENDAR
