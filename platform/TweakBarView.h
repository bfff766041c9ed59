// Draws the panel model with Dear ImGui and turns GLUT events into ImGui input.
//
// GLUT delivers events between frames while ImGui reads input once per frame, so events wait in a queue and each
// frame takes them up to the next button change or key press: a click shorter than a frame still reaches its
// widget. Whether a panel takes an event is answered at event time from what the last frame drew. Callbacks and
// writes collected while drawing run after the frame has been rendered.
#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

struct TwBarModel;
struct TwRowModel;
struct TwValue;

struct TwRect
{
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

class TweakBarView
{
public:
    static TweakBarView& Instance();

    TweakBarView(const TweakBarView&) = delete;
    TweakBarView& operator=(const TweakBarView&) = delete;

    // Needs the window's GL context to be current. False (and nothing made) without one.
    bool Init();
    void Shutdown();
    bool IsReady() const { return m_Ready; }
    void SetWindowSize(int width, int height);
    void WindowSize(int& width, int& height) const;

    // One frame of every visible bar, then the callbacks it collected.
    bool Draw();

    bool OnMouseButton(int glutButton, int glutState, int x, int y);
    bool OnMouseMotion(int x, int y);
    // direction +1 scrolls up (the wheel turned away), -1 down.
    bool OnMouseWheel(int direction, int x, int y);
    bool OnKeyboard(unsigned char key, int x, int y);
    bool OnSpecial(int key, int x, int y);
    bool IsTextEditing() const;

    // For the modal dialogs: while a modal is open every event goes to it, and its frames are made with these.
    void BeginModal() { ++m_ModalDepth; }
    void EndModal();
    bool IsModal() const { return m_ModalDepth > 0; }
    bool BeginFrame();
    void EndFrame();
    bool InFrame() const { return m_InFrame; }

    // Where the last frame drew a bar or a row, in window pixels from the top left; false when it was not drawn.
    bool LastBarRect(int barId, TwRect& rect) const;
    bool LastRowRect(int rowId, TwRect& rect) const;

private:
    TweakBarView() = default;
    // The panel trace (PanelTrace.h) of the rows the last frame drew of one bar.
    void TraceRows(const TwBarModel& bar) const;

    struct InputEvent
    {
        enum Kind
        {
            MousePos,
            MouseButton,
            Character,
            Key,
        };
        Kind kind = MousePos;
        float x = 0, y = 0;
        int button = 0;  // 0 to 2, or for the wheel 3 (up) and 4 (down), as GLUT numbers them
        bool down = false;
        int code = 0;
        bool ctrl = false;
    };

    void Queue(const InputEvent& event);
    void ApplyQueuedInput();
    bool PanelsShown() const;
    bool HitPanel(float x, float y) const;
    double Now() const;
    void QueueKey(int code, bool ctrl);

    void DrawBar(TwBarModel& bar, bool refresh);
    void DrawContainer(TwBarModel& bar, const std::string& container, bool refresh, int depth);
    void DrawRow(TwBarModel& bar, TwRowModel& row, bool refresh);
    void DrawValue(TwBarModel& bar, TwRowModel& row, TwValue& value);
    void QueueWrite(const TwBarModel& bar, const TwRowModel& row, const TwValue& value);

    bool m_Ready = false;
    bool m_InFrame = false;
    int m_ModalDepth = 0;
    int m_Width = 0, m_Height = 0;
    std::deque<InputEvent> m_Input;
    std::vector<int> m_KeysToRelease;
    bool m_ImGuiButtonDown[5] = {};
    bool m_Captured[5] = {};
    std::vector<TwRect> m_HitRects;
    std::map<int, TwRect> m_BarRects, m_RowRects;
    std::unordered_map<int, TwValue> m_Cache;  // shown value of each row, re-read at its bar's refresh rate
    std::unordered_map<int, TwValue> m_NextCache;
    std::map<int, double> m_BarRefreshed;
    int m_EditRowId = 0;  // the string row whose text field is open
    std::string m_EditBuffer;
    bool m_TextEditing = false;
    bool m_TextEditingThisFrame = false;
    double m_LastDrawTime = -1;
    double m_LastDrawInterval = 0;
    double m_LastFrameTime = -1;
    std::chrono::steady_clock::time_point m_Epoch = std::chrono::steady_clock::now();
};
