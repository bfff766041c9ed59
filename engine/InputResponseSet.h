// An input mode: what mouse events and the per-frame key state do. Exactly one is current at a time.
#pragma once

namespace ZENDAR
{
class InputResponseSet
{
public:
    virtual void OnPassiveMouseMove(int x, int y) = 0;
    virtual void OnMouseWheel(int wheel, int direction, int x, int y) = 0;
    virtual void OnMouseButton(int button, int state, int x, int y) = 0;
    virtual void OnMouseDrag(int x, int y) = 0;
    virtual void HandleKeys() = 0;
    virtual void OnSpecialKey(int key, int x, int y) = 0;
    virtual void Leave() = 0;
    virtual void Enter() = 0;
    virtual void RequestApply() = 0;
    virtual void Update(float dt) = 0;
    virtual ~InputResponseSet() = default;
};

// The current input mode.
inline InputResponseSet* g_CurrentInputResponseSet = nullptr;
} // namespace ZENDAR
