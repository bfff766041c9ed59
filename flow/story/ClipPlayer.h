// The player of the level's camera clip lists: it keeps every list by name, plays one at a time, takes the camera
// from the player for it and gives it back afterwards, and lets the player cut a list short with the space bar.
#pragma once

#include "engine/FrameLoop.h"
#include "flow/story/CameraClips.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace ZENDAR
{
class ClipPlayer
{
public:
    static ClipPlayer& Instance();

    ClipPlayer(const ClipPlayer&) = delete;
    ClipPlayer& operator=(const ClipPlayer&) = delete;

    // A new empty list at the end of the registry, or null when the name is in use.
    ClipList* AddClipList(const std::string& name);
    ClipList* FindClipList(const std::string& name) const;
    // The list of that name, made when there is none: where scripts append their clips.
    ClipList& ClipListNamed(const std::string& name);
    // Destroys every list. Only while no list is current; the pending name goes too.
    void Clear();

    // Starts the named list, or counts down its start delay by dt and leaves it pending. A list without clips
    // takes nothing. True when a list is current afterwards.
    bool Play(const std::string& name, double dt = g_DeltaTime);
    // Starts the pending list once its start delay has run down.
    void UpdatePending(double dt = g_DeltaTime);
    // Runs the current list one frame; at its end, or when space went down this frame, stops it. A press that cuts
    // a shot holding the camera is taken, so nothing later in the frame (a jump) sees it.
    void Update(double dt = g_DeltaTime);
    // No list is current any more, and the camera goes back to where it was before the list took it.
    void Stop();
    // The level start: the current and the pending list are dropped without giving the camera back (the new level
    // sets its own camera), the crosshair shows again, and every list is destroyed.
    void ResetForLevel();

    // The level's camera step: while a clip other than a skip clip holds the camera, the list runs alone and this
    // is false; otherwise a current skip clip runs, a pending list may start, and this is true (the regular camera
    // update follows).
    bool UpdateFrame(double dt = g_DeltaTime);

    // A list is current and its clip is not a skip clip: the camera belongs to the script.
    bool IsPlaying() const;
    // A list is current and its clip is a skip clip: the player has the camera.
    bool IsInSkipClip() const;

    // Stores the camera, centres the pointer, hides the crosshair; the camera is taken.
    void SaveCamera();
    // Writes the stored camera back, centres the pointer, shows the crosshair; the camera is free.
    void RestoreCamera();

    ClipList* m_CurrentList = nullptr;
    std::vector<std::unique_ptr<ClipList>> m_Lists;
    std::string m_PendingName;
    bool m_CameraTaken = false;

    glm::vec3 m_SavedEye{0.0f};
    glm::vec3 m_SavedTarget{0.0f};
    float m_SavedAlpha = 0.0f;
    float m_SavedBeta = 0.0f;
    float m_SavedRadius = 0.0f;

private:
    ClipPlayer() = default;
    // Play's two cases for a list that exists.
    void Begin(ClipList& list, double dt);
    void TakeCamera();
};
} // namespace ZENDAR
