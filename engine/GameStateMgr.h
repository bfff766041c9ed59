// The table of game states and the current, previous and next state ids. Any part of the program asks for a new
// state by setting the next one; the frame loop carries the change out at the start of the following frame.
#pragma once

#include <vector>

namespace ZENDAR
{
typedef void (*StateCallback)();
typedef void (*StateUpdateCallback)(float dt);

enum GameStateId
{
    GS_QUIT = -1,
    GS_SPLASH = 0,
    GS_TEAMSPLASH = 1,
    GS_MAINMENU = 2,
    GS_LOADING = 3,
    GS_INTRO = 4,
    GS_LEVEL = 5,
    GS_CREDITS = 6,
    GS_PARTICLEEDITOR = 7,
};

class GameStateMgr
{
public:
    static GameStateMgr& Instance();

    GameStateMgr();

    // Every slot a state leaves out holds these, so every slot is always callable.
    static void EmptyCallback();
    static void EmptyUpdate(float dt);

    // Room for the eight states in each table.
    void Reserve();

    // Appends one state; its id is the number of states before it.
    void AddState(StateCallback load, StateCallback init, StateUpdateCallback update, StateCallback draw,
                  StateCallback free, StateCallback unload);

    // Resets the input and installs the callbacks of m_CurrentState. An id that names no state is reported and
    // the installed callbacks stay; returns false then.
    bool ApplyState();

    // The start of every frame: a pending level restart, then a pending change of state. A next state that names
    // no state is reported and dropped, so the current one keeps running. Returns false when the program is to
    // quit (the caller destroys the window); nothing runs then.
    bool RunPendingChanges();

    // A change request as every requester makes it.
    void RequestState(int id)
    {
        m_PreviousState = m_CurrentState;
        m_NextState = id;
    }

    bool IsValidState(int id) const { return id >= 0 && id < m_StateCount; }

    // The installed callbacks; the frame loop, the start-up and the close step call the state only through these.
    void CallLoad();
    void CallInit();
    void CallUpdate(float dt);
    void CallDraw();
    void CallFree();
    void CallUnload();

    std::vector<StateCallback> m_LoadTable;
    std::vector<StateCallback> m_InitTable;
    std::vector<StateUpdateCallback> m_UpdateTable;
    std::vector<StateCallback> m_DrawTable;
    std::vector<StateCallback> m_FreeTable;
    std::vector<StateCallback> m_UnloadTable;

    StateCallback m_Load = EmptyCallback;
    StateCallback m_Init = EmptyCallback;
    StateUpdateCallback m_Update = EmptyUpdate;
    StateCallback m_Draw = EmptyCallback;
    StateCallback m_Free = EmptyCallback;
    StateCallback m_Unload = EmptyCallback;

    int m_StateCount = 0;
    int m_CurrentState = 0;
    int m_PreviousState = 0;
    int m_NextState = 0;
    bool m_RestartLevel = false;
    int m_FrameState = 0; // the state the last frame ran in; 5 means a level is running

private:
    void Trace(const char* callback) const;
    bool m_Trace = false; // TOVALINE_TRACE_STATES: log every state callback the manager runs
};
} // namespace ZENDAR
