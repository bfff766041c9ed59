/*
 * Steps through a chain of dialog lines with one timer and a state function. WaitDelay shows the
 * line after its delay, WaitDisplay moves on to the next key after its display time, and Stop ends
 * the chain. Update runs at most one state per call, so even a line without a delay appears only
 * at the next Update. The current line is a pointer into DialogDatabase.
 */
#include "flow/story/DialogPlayer.h"

#include "engine/DataSite.h"
#include "engine/TextRenderer.h"
#include "flow/story/DialogDatabase.h"

#include <iostream>

namespace ZENDAR
{
namespace
{
void SetTextBoxText(unsigned int area, const std::string& text)
{
    if (area == 1)
        TextRenderer::SetTextArea1(text);
    else if (area == 2)
        TextRenderer::SetTextArea2(text);
}

TextRenderer* TextBox(unsigned int area)
{
    DialogTextBoxes& boxes = DialogTextBoxes::Instance();
    return area == 1 ? &boxes.m_first : area == 2 ? &boxes.m_second : nullptr;
}
} // namespace

DialogPlayer::AreaTextFn DialogPlayer::s_SetAreaText = SetTextBoxText;

DialogPlayer& DialogPlayer::Instance()
{
    static DialogPlayer player;
    return player;
}

void DialogPlayer::SetDialog(const std::string& key)
{
    m_CurrentKey = key;
    m_CurrentLine = DialogDatabase::Instance().Find(key);
    if (m_CurrentLine == nullptr)
        std::cout << "DialogPlayer: no dialog line \"" << key << "\" is loaded" << AskedBy() << std::endl;
}

void DialogPlayer::Start()
{
    if (m_IsPlaying || m_CurrentLine == nullptr)
        return;
    m_IsPlaying = true;
    m_Timer = 0.0;
    m_State = &DialogPlayer::WaitDelay;
}

void DialogPlayer::Stop()
{
    m_IsPlaying = false;
    m_Timer = 0.0;
    s_SetAreaText(1, "");
    s_SetAreaText(2, "");
    m_State = nullptr;
}

void DialogPlayer::PlayLine(const std::string& key)
{
    // Start refuses while a line is playing, so Stop comes first; it also refuses without a
    // current line, so an unknown key leaves the player stopped with both areas empty.
    Stop();
    SetDialog(key);
    Start();
}

void DialogPlayer::Update(double frameTime)
{
    if (!m_IsPlaying)
        return;
    m_Timer += frameTime;
    if (m_State != nullptr)
        m_State(*this);
}

void DialogPlayer::WaitDelay(DialogPlayer& player)
{
    const DialogData* line = player.m_CurrentLine;
    if (line == nullptr)
    {
        player.Stop();
        return;
    }
    if (player.m_Timer >= static_cast<double>(line->displayDelay))
    {
        // Only the delay is taken off, so the surplus counts towards the display time: with a
        // delay of 1 and the timer at 1.25, the line has already used 0.25 seconds.
        player.m_Timer -= line->displayDelay;
        player.ShowLine();
        player.m_State = &DialogPlayer::WaitDisplay;
    }
}

void DialogPlayer::WaitDisplay(DialogPlayer& player)
{
    const DialogData* line = player.m_CurrentLine;
    if (line == nullptr)
    {
        player.Stop();
        return;
    }
    if (player.m_Timer < static_cast<double>(line->displayTime))
        return;
    player.m_Timer -= line->displayTime;
    // Copied before m_CurrentKey is overwritten, as the message below still names the line that
    // led here.
    const std::string previous = player.m_CurrentKey;
    const std::string next = line->nextDialogTextKey;
    player.m_CurrentKey = next;
    player.m_CurrentLine = DialogDatabase::Instance().Find(next);
    if (player.m_CurrentLine != nullptr)
    {
        // The old text is not cleared here. It stays through the next line's delay, until a line
        // on the same area replaces it or Stop empties both.
        player.m_State = &DialogPlayer::WaitDelay;
        return;
    }
    // An empty key is the chain's end; any other names a line the dialog files lack.
    if (!next.empty())
        std::cout << "DialogPlayer: no dialog line \"" << next << "\" is loaded; the conversation ends (it is the next "
                  << "line of \"" << previous << "\")" << std::endl;
    player.Stop();
}

int DialogPlayer::FontIndexOf(unsigned int fontTextureID)
{
    return fontTextureID == 1 ? 2 : fontTextureID == 2 ? 1 : 0;
}

void DialogPlayer::ShowLine()
{
    if (m_CurrentLine == nullptr)
        return;
    TextRenderer* box = TextBox(m_CurrentLine->targetTextAreaID);
    // A line without a box still runs through its delay and display time, so the chain goes on
    // after it.
    if (box == nullptr)
        return;
    box->m_fontIndex = FontIndexOf(m_CurrentLine->fontTextureID);
    s_SetAreaText(m_CurrentLine->targetTextAreaID, m_CurrentLine->text);
}
} // namespace ZENDAR
