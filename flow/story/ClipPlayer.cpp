#include "flow/story/ClipPlayer.h"

#include "engine/Camera.h"
#include "engine/GLUTWindow.h"
#include "engine/InputState.h"
#include "flow/hud/Crosshair.h"

namespace ZENDAR
{
namespace
{
bool IsSkip(const IClip* clip)
{
    return dynamic_cast<const SkipClip*>(clip) != nullptr;
}
} // namespace

ClipPlayer& ClipPlayer::Instance()
{
    static ClipPlayer player;
    return player;
}

ClipList* ClipPlayer::AddClipList(const std::string& name)
{
    if (FindClipList(name) != nullptr)
        return nullptr;
    m_Lists.push_back(std::make_unique<ClipList>(name));
    return m_Lists.back().get();
}

ClipList* ClipPlayer::FindClipList(const std::string& name) const
{
    for (const auto& list : m_Lists)
        if (list->m_Name == name)
            return list.get();
    return nullptr;
}

ClipList& ClipPlayer::ClipListNamed(const std::string& name)
{
    ClipList* list = AddClipList(name);
    return list != nullptr ? *list : *FindClipList(name);
}

void ClipPlayer::Clear()
{
    // The lists die here, so no pointer to one may stay behind.
    m_CurrentList = nullptr;
    m_Lists.clear();
    m_PendingName.clear();
}

void ClipPlayer::TakeCamera()
{
    // A list started while another holds the camera must keep the player's camera, not the shot's, for the end.
    if (!m_CameraTaken)
        SaveCamera();
    Camera::Instance().m_Radius = 1.0f;
}

void ClipPlayer::Begin(ClipList& list, double dt)
{
    if (list.m_StartDelay > 0.0f)
    {
        list.m_StartDelay -= static_cast<float>(dt);
        m_PendingName = list.m_Name;
        return;
    }
    m_PendingName.clear();
    // Nothing would ever give back a camera taken for a list without clips.
    if (list.m_Clips.empty())
        return;
    TakeCamera();
    m_CurrentList = &list;
    list.m_Index = 0;
    list.m_Clips.front()->Start();
}

bool ClipPlayer::Play(const std::string& name, double dt)
{
    if (ClipList* list = FindClipList(name))
        Begin(*list, dt);
    return m_CurrentList != nullptr;
}

void ClipPlayer::UpdatePending(double dt)
{
    if (m_PendingName.empty())
        return;
    if (ClipList* list = FindClipList(m_PendingName))
        Begin(*list, dt);
}

void ClipPlayer::Update(double dt)
{
    if (m_CurrentList == nullptr)
        return;
    const bool shotHeldTheCamera = IsPlaying();
    m_CurrentList->Update(dt);
    InputState& input = InputState::Instance();
    if (input.IsKeyPressed(' '))
    {
        // The press that cuts a shot short is spent on it: the player who only wanted the camera back does not
        // also jump. During a skip clip the player steers and the press stays hers.
        if (shotHeldTheCamera)
            input.TakeKey(' ');
        Stop();
    }
    else if (m_CurrentList->IsFinished())
        Stop();
}

void ClipPlayer::Stop()
{
    m_CurrentList = nullptr;
    // During a skip clip the player already has the camera back and may have turned it; a stop then must not throw
    // it back to where the list began (nor write a camera that was never saved).
    if (m_CameraTaken)
        RestoreCamera();
}

void ClipPlayer::ResetForLevel()
{
    m_CurrentList = nullptr;
    if (m_CameraTaken)
    {
        m_CameraTaken = false;
        Crosshair::Instance().Show();
    }
    Clear();
}

bool ClipPlayer::UpdateFrame(double dt)
{
    if (IsPlaying())
    {
        Update(dt);
        return false;
    }
    if (IsInSkipClip())
        Update(dt);
    UpdatePending(dt);
    return true;
}

bool ClipPlayer::IsPlaying() const
{
    const IClip* clip = m_CurrentList ? m_CurrentList->CurrentClip() : nullptr;
    return clip != nullptr && !IsSkip(clip);
}

bool ClipPlayer::IsInSkipClip() const
{
    const IClip* clip = m_CurrentList ? m_CurrentList->CurrentClip() : nullptr;
    return clip != nullptr && IsSkip(clip);
}

void ClipPlayer::SaveCamera()
{
    const Camera& camera = Camera::Instance();
    m_SavedEye = camera.m_Eye;
    m_SavedTarget = camera.m_Target;
    m_SavedAlpha = camera.alpha;
    m_SavedBeta = camera.beta;
    m_SavedRadius = camera.m_Radius;
    GLUTWindow::WarpPointerToCentre();
    Crosshair::Instance().Hide();
    m_CameraTaken = true;
}

void ClipPlayer::RestoreCamera()
{
    Camera& camera = Camera::Instance();
    camera.m_Eye = m_SavedEye;
    camera.m_Target = m_SavedTarget;
    camera.alpha = camera.m_TargetAlpha = m_SavedAlpha;
    camera.beta = camera.m_TargetBeta = m_SavedBeta;
    camera.m_Radius = m_SavedRadius;
    camera.UpdateView();
    GLUTWindow::WarpPointerToCentre();
    Crosshair::Instance().Show();
    m_CameraTaken = false;
}
} // namespace ZENDAR
