/*
 * Shows the model's bars as ImGui windows inside a GLUT window and hands the user's input to them.
 * The event handlers queue input as it arrives and answer at once whether the panels take it,
 * judging by the rectangles and text state the last frame left behind. BeginFrame feeds that queue
 * to ImGui, and EndFrame renders and records the new rectangles. Draw walks the model under its
 * lock between the two, and the changes it meets become queued actions that run after the frame is
 * closed. Until Init has succeeded the handlers refuse events and no frame starts; while a dialog
 * is up, Draw does nothing.
 */
#include "TweakBarView.h"

#include "PanelTrace.h"
#include "TweakBarModel.h"
#include "platform/GLApi.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>
#include <backends/imgui_impl_opengl3.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <cstdio>

namespace
{
// Special GLUT keys sit above the characters in ImGui's key array.
constexpr int kSpecialBase = 256;
// Events are queued even while no frame is drawn to consume them, so the queue is capped; when it
// is full, Queue drops the oldest one.
constexpr size_t kInputLimit = 512;

TweakBarModel& Model() { return TweakBarModel::Instance(); }

// Looked up at the moment of drawing, so hand-drawn text follows the dark or light text colour
// DrawBar has pushed for its bar.
ImU32 TextColor() { return ImGui::GetColorU32(ImGuiCol_Text); }

// Draws text as it stands (no format, no "##" cut) inside a rectangle of the current window.
void DrawPlainText(const ImVec2& min, const ImVec2& max, const std::string& text, bool centreY = true)
{
    ImDrawList* list = ImGui::GetWindowDrawList();
    // The last argument intersects with the clip already set, so text of a half-scrolled row does
    // not spill over the edge of its window.
    list->PushClipRect(min, max, true);
    // Half of the spare height goes above the text: a 19 pixel row with a 13 pixel font starts it
    // 3 pixels down.
    const float y = centreY ? min.y + (max.y - min.y - ImGui::GetFontSize()) * 0.5f : min.y;
    list->AddText(ImVec2(min.x, y), TextColor(), text.data(), text.data() + text.size());
    list->PopClipRect();
}

// The widget's view of one row's number(s), in the type ImGui edits.
ImGuiDataType DataTypeOf(TwType type)
{
    // Types not listed are edited as double, the type in which TwValue carries its numbers.
    switch (type)
    {
    case TW_TYPE_CHAR:
    case TW_TYPE_INT8: return ImGuiDataType_S8;
    case TW_TYPE_UINT8: return ImGuiDataType_U8;
    case TW_TYPE_INT16: return ImGuiDataType_S16;
    case TW_TYPE_UINT16: return ImGuiDataType_U16;
    case TW_TYPE_INT32: return ImGuiDataType_S32;
    case TW_TYPE_UINT32: return ImGuiDataType_U32;
    case TW_TYPE_FLOAT: return ImGuiDataType_Float;
    default: return ImGuiDataType_Double;
    }
}

// Edits a copy in the row's own type T and writes it back only on a change, so an untouched value
// is not altered by the trip through T.
template <typename T>
bool DragAs(ImGuiDataType dataType, TwRowModel& row, TwValue& value, float speed, const char* format)
{
    T v = static_cast<T>(value.num[0]);
    T low = 0, high = 0;
    const bool clamp = row.hasMin || row.hasMax;
    if (clamp)
    {
        // The bound is compared as a double before the cast, because casting a double outside T's
        // range is undefined. For uint8_t a min of -5 gives 0 and a max of 300 gives 255. A bound
        // that was not defined becomes the type's own limit, so int16_t with just min 10 runs from
        // 10 to 32767.
        low = row.hasMin ? static_cast<T>(std::max(row.min, static_cast<double>(std::numeric_limits<T>::lowest())))
                         : std::numeric_limits<T>::lowest();
        high = row.hasMax ? static_cast<T>(std::min(row.max, static_cast<double>(std::numeric_limits<T>::max())))
                          : std::numeric_limits<T>::max();
    }
    // AlwaysClamp holds numbers typed into the field to the bounds as well; without it ImGui
    // limits just the dragging.
    const bool changed = ImGui::DragScalar("##v", dataType, &v, speed, clamp ? &low : nullptr,
                                           clamp ? &high : nullptr, format,
                                           clamp ? ImGuiSliderFlags_AlwaysClamp : ImGuiSliderFlags_None);
    if (changed)
        value.num[0] = static_cast<double>(v);
    return changed;
}

// The speed is the change per pixel of mouse travel: whole numbers move by one in five pixels,
// floating ones by 1.0 in a hundred. The format has to suit the type handed to DragAs.
bool DragNumber(TwRowModel& row, TwValue& value)
{
    switch (DataTypeOf(row.type))
    {
    case ImGuiDataType_S8: return DragAs<int8_t>(ImGuiDataType_S8, row, value, 0.2f, "%d");
    case ImGuiDataType_U8: return DragAs<uint8_t>(ImGuiDataType_U8, row, value, 0.2f, "%u");
    case ImGuiDataType_S16: return DragAs<int16_t>(ImGuiDataType_S16, row, value, 0.2f, "%d");
    case ImGuiDataType_U16: return DragAs<uint16_t>(ImGuiDataType_U16, row, value, 0.2f, "%u");
    case ImGuiDataType_S32: return DragAs<int32_t>(ImGuiDataType_S32, row, value, 0.2f, "%d");
    case ImGuiDataType_U32: return DragAs<uint32_t>(ImGuiDataType_U32, row, value, 0.2f, "%u");
    case ImGuiDataType_Float: return DragAs<float>(ImGuiDataType_Float, row, value, 0.01f, "%.3f");
    default: return DragAs<double>(ImGuiDataType_Double, row, value, 0.01f, "%.4f");
    }
}

// The panel trace of the widget just drawn, when it can be seen (a list's items scrolled out of it cannot).
void TraceLastItem(const std::string& what)
{
    if (!ImGui::IsItemVisible())
        return;
    const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    PLATFORM::TracePanelPlace(what, TwRect{min.x, min.y, max.x - min.x, max.y - min.y});
}

bool IsBool(TwType type)
{
    return type == TW_TYPE_BOOLCPP || type == TW_TYPE_BOOL8 || type == TW_TYPE_BOOL16 || type == TW_TYPE_BOOL32;
}
}  // namespace

TweakBarView& TweakBarView::Instance()
{
    static TweakBarView view;
    return view;
}

// Seconds on the steady clock, so setting the system time cannot stretch or reverse the intervals
// measured with it.
double TweakBarView::Now() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Epoch).count();
}

bool TweakBarView::Init()
{
    // A repeated call is harmless, and a failed one leaves m_Ready false, so Init can be called
    // again later, for instance once the window exists.
    if (m_Ready)
        return true;
    // ImGui's renderer needs the window's context; GLUT has one current once a window exists.
    if (glutGet(GLUT_INIT_STATE) == 0 || glutGetWindow() == 0)
        return false;
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // never write a settings file into the game's folder
    io.LogFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    io.BackendPlatformName = "tovaline-glut";
    // KeyMap tells ImGui which slot of KeysDown stands for which key. Characters use their own
    // code and special keys sit at kSpecialBase plus the GLUT code, so GLUT_KEY_LEFT (100) uses
    // slot 356. QueueKey must be given codes on this same scheme.
    io.KeyMap[ImGuiKey_Tab] = '\t';
    io.KeyMap[ImGuiKey_LeftArrow] = kSpecialBase + GLUT_KEY_LEFT;
    io.KeyMap[ImGuiKey_RightArrow] = kSpecialBase + GLUT_KEY_RIGHT;
    io.KeyMap[ImGuiKey_UpArrow] = kSpecialBase + GLUT_KEY_UP;
    io.KeyMap[ImGuiKey_DownArrow] = kSpecialBase + GLUT_KEY_DOWN;
    io.KeyMap[ImGuiKey_PageUp] = kSpecialBase + GLUT_KEY_PAGE_UP;
    io.KeyMap[ImGuiKey_PageDown] = kSpecialBase + GLUT_KEY_PAGE_DOWN;
    io.KeyMap[ImGuiKey_Home] = kSpecialBase + GLUT_KEY_HOME;
    io.KeyMap[ImGuiKey_End] = kSpecialBase + GLUT_KEY_END;
    io.KeyMap[ImGuiKey_Insert] = kSpecialBase + GLUT_KEY_INSERT;
    // Delete and Backspace come through GLUT's character callback as 127 and 8, hence slots below
    // kSpecialBase.
    io.KeyMap[ImGuiKey_Delete] = 127;
    io.KeyMap[ImGuiKey_Backspace] = 8;
    io.KeyMap[ImGuiKey_Space] = ' ';
    io.KeyMap[ImGuiKey_Enter] = '\r';
    io.KeyMap[ImGuiKey_Escape] = 27;
    io.KeyMap[ImGuiKey_KeyPadEnter] = '\r';
    // The letters of ImGui's editing shortcuts. OnKeyboard turns Ctrl+C, which arrives as 3, back
    // into 'c' so that it finds its slot here.
    io.KeyMap[ImGuiKey_A] = 'a';
    io.KeyMap[ImGuiKey_C] = 'c';
    io.KeyMap[ImGuiKey_V] = 'v';
    io.KeyMap[ImGuiKey_X] = 'x';
    io.KeyMap[ImGuiKey_Y] = 'y';
    io.KeyMap[ImGuiKey_Z] = 'z';
    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 2.0f;
    style.FrameRounding = 2.0f;
    style.WindowPadding = ImVec2(6, 6);
    style.ItemSpacing = ImVec2(6, 3);
    if (!ImGui_ImplOpenGL3_Init(nullptr))
    {
        // Undoes CreateContext, so that another try does not leave a second context behind.
        ImGui::DestroyContext();
        return false;
    }
    // GLUT is asked only when SetWindowSize has not already given a usable size.
    if (m_Width <= 0 || m_Height <= 0)
    {
        m_Width = glutGet(GLUT_WINDOW_WIDTH);
        m_Height = glutGet(GLUT_WINDOW_HEIGHT);
    }
    m_Ready = true;
    return true;
}

void TweakBarView::Shutdown()
{
    if (!m_Ready)
        return;
    // Without a window the GL objects are gone with their context already.
    if (glutGet(GLUT_INIT_STATE) != 0 && glutGetWindow() != 0)
        ImGui_ImplOpenGL3_Shutdown();
    // Comes after the renderer's shutdown, which still needs the ImGui context.
    ImGui::DestroyContext();
    m_Ready = false;
    m_InFrame = false;
    m_Input.clear();
    m_HitRects.clear();
    m_BarRects.clear();
    m_RowRects.clear();
    m_Cache.clear();
    m_EditRowId = 0;
    m_TextEditing = false;
    // A negative time means no panel frame has been drawn, which makes PanelsShown answer false
    // straight away.
    m_LastDrawTime = -1;
    std::fill(std::begin(m_Captured), std::end(m_Captured), false);
    std::fill(std::begin(m_ImGuiButtonDown), std::end(m_ImGuiButtonDown), false);
}

void TweakBarView::SetWindowSize(int width, int height)
{
    m_Width = width;
    m_Height = height;
}

void TweakBarView::WindowSize(int& width, int& height) const
{
    width = m_Width;
    height = m_Height;
}

void TweakBarView::EndModal()
{
    // The depth counts nested dialogs; a surplus call leaves it at zero, where a negative count
    // would upset the next dialog.
    if (m_ModalDepth > 0)
        --m_ModalDepth;
}

// ---- events ---------------------------------------------------------------------------------------------------

bool TweakBarView::PanelsShown() const
{
    // The game draws the panels only in some frames. Panels count as on screen while the last panel frame is
    // recent compared with how often panel frames come; once it is older, clicks and keys belong to the game.
    if (m_LastDrawTime < 0)
        return false;
    // Four intervals with a floor of half a second: panel frames 0.016 s apart give a limit of 0.5
    // s, frames 1 s apart give 4 s.
    const double limit = std::max(0.5, 4.0 * m_LastDrawInterval);
    return Now() - m_LastDrawTime <= limit;
}

// Tests the rectangles stored by the last EndFrame outside a dialog, so the answer matches what
// the user sees and not changes made to the model since.
bool TweakBarView::HitPanel(float x, float y) const
{
    for (const TwRect& rect : m_HitRects)
        if (rect.Contains(x, y))
            return true;
    return false;
}

// Merges a position into the one directly before it, and no further back. Move A, move B, press,
// move C is kept as B, press, C, so the press still happens at B.
void TweakBarView::Queue(const InputEvent& event)
{
    if (event.kind == InputEvent::MousePos && !m_Input.empty() && m_Input.back().kind == InputEvent::MousePos)
    {
        m_Input.back() = event;
        return;
    }
    if (m_Input.size() >= kInputLimit)
        m_Input.pop_front();
    m_Input.push_back(event);
}

// The code is an index into KeysDown, so the caller has already added kSpecialBase for a special
// key.
void TweakBarView::QueueKey(int code, bool ctrl)
{
    InputEvent event;
    event.kind = InputEvent::Key;
    event.code = code;
    event.ctrl = ctrl;
    Queue(event);
}

// Returns true when the panels take the event, which then is not the game's. The position is
// queued ahead of the button, so ImGui has the pointer in the right place when it sees the press.
bool TweakBarView::OnMouseButton(int glutButton, int glutState, int x, int y)
{
    if (!m_Ready)
        return false;
    const bool modal = IsModal();
    const bool shown = modal || PanelsShown();
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    InputEvent pos;
    pos.kind = InputEvent::MousePos;
    pos.x = fx;
    pos.y = fy;
    if (glutButton == 3 || glutButton == 4)
    {
        // The wheel, when GLUT reports it as buttons (no wheel callback is installed): one notch per press.
        if (glutState == GLUT_DOWN)
            return OnMouseWheel(glutButton == 3 ? 1 : -1, x, y);
        // The release of a wheel button scrolls nothing, but gets the same answer its press gets
        // at that place, so the game is not handed half a notch.
        return modal || (shown && HitPanel(fx, fy));
    }
    // GLUT numbers the buttons left, middle, right and ImGui left, right, middle, so 1 and 2
    // change places. Any other button counts as the middle one.
    const int button = glutButton == GLUT_LEFT_BUTTON ? 0 : glutButton == GLUT_RIGHT_BUTTON ? 1 : 2;
    InputEvent change;
    change.kind = InputEvent::MouseButton;
    change.button = button;
    change.down = glutState == GLUT_DOWN;
    if (change.down)
    {
        const bool hit = modal || (shown && HitPanel(fx, fy));
        // Remembered until the release: it decides who gets that release, and lets OnMouseMotion
        // keep a drag with the panels.
        m_Captured[button] = hit;
        // A press beside the panels still goes to ImGui, so that a click into the game ends a text field.
        if (shown)
        {
            Queue(pos);
            Queue(change);
            m_ImGuiButtonDown[button] = true;
        }
        return hit;
    }
    // A release belongs to whoever had the press, so a drag that ends over a panel never leaves the game's
    // button down, and a drag out of a panel never reaches the game.
    const bool taken = m_Captured[button] || modal;
    m_Captured[button] = false;
    // Kept apart from m_Captured, since a press beside a shown panel reaches ImGui without being
    // taken from the game. ImGui must get the release of any press it saw, even if the panels have
    // vanished meanwhile, or it would go on holding the button.
    if (m_ImGuiButtonDown[button])
    {
        Queue(pos);
        Queue(change);
        m_ImGuiButtonDown[button] = false;
    }
    return taken;
}

// Just the sign of the direction counts, one notch per call. The notch travels through the queue
// as button 3 or 4, which ApplyQueuedInput turns into MouseWheel +1 or -1.
bool TweakBarView::OnMouseWheel(int direction, int x, int y)
{
    if (!m_Ready || direction == 0)
        return false;
    const bool modal = IsModal();
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    // Over a panel it scrolls that panel (ImGui scrolls the window under the pointer); beside the panels it is the
    // game's, which zooms with it.
    if (!modal && !(PanelsShown() && HitPanel(fx, fy)))
        return false;
    InputEvent pos;
    pos.kind = InputEvent::MousePos;
    pos.x = fx;
    pos.y = fy;
    InputEvent wheel;
    wheel.kind = InputEvent::MouseButton;
    wheel.button = direction > 0 ? 3 : 4;
    Queue(pos);
    Queue(wheel);
    return true;
}

bool TweakBarView::OnMouseMotion(int x, int y)
{
    if (!m_Ready)
        return false;
    InputEvent pos;
    pos.kind = InputEvent::MousePos;
    pos.x = static_cast<float>(x);
    pos.y = static_cast<float>(y);
    // Queued before deciding whose event it is, so ImGui also learns that the pointer has left a
    // panel and can end the hover.
    Queue(pos);
    if (IsModal())
        return true;
    if (!PanelsShown())
        return false;
    // A drag that began on a panel stays the panel's wherever the pointer goes, for instance when
    // a slider is pulled out over the game.
    for (bool captured : m_Captured)
        if (captured)
            return true;
    return HitPanel(pos.x, pos.y);
}

bool TweakBarView::OnKeyboard(unsigned char key, int, int)
{
    if (!m_Ready)
        return false;
    // GLUT gives Ctrl+letter as a control code.
    const bool control = key >= 1 && key <= 26 && key != 8 && key != 9 && key != 13;
    if (IsModal() || (PanelsShown() && m_TextEditing))
    {
        if (control)
            QueueKey('a' + key - 1, true);
        else if (key == 8 || key == 9 || key == 13 || key == 27 || key == 127)
            QueueKey(key, false);
        else
        {
            // Printable keys go in as text, not as key presses, so they are not limited to one a
            // frame as Key events are.
            InputEvent character;
            character.kind = InputEvent::Character;
            character.code = key;
            Queue(character);
        }
        return true;
    }
    if (!PanelsShown())
        return false;
    // A control code is turned back into its letter: Ctrl+F arrives as 6 and is offered as 'f'
    // with ctrl set.
    return Model().OfferShortcut(control ? 'a' + key - 1 : key, 0, control, false);
}

bool TweakBarView::OnSpecial(int key, int, int)
{
    if (!m_Ready)
        return false;
    if (IsModal() || (PanelsShown() && m_TextEditing))
    {
        // The offset keeps special keys clear of characters: GLUT_KEY_LEFT is 100, which without
        // it would be the letter 'd'.
        QueueKey(kSpecialBase + key, false);
        return true;
    }
    if (!PanelsShown())
        return false;
    return Model().OfferShortcut(0, key, false, false);
}

bool TweakBarView::IsTextEditing() const { return m_Ready && (IsModal() || (m_TextEditing && PanelsShown())); }

void TweakBarView::ApplyQueuedInput()
{
    ImGuiIO& io = ImGui::GetIO();
    // A Key event stands for a press alone, so the keys pressed for the last frame are let go
    // here. Each is thus held for exactly one frame.
    for (int key : m_KeysToRelease)
        io.KeysDown[key] = false;
    m_KeysToRelease.clear();
    io.KeyCtrl = false;
    // Take events up to one button change or key press, so that each is seen by the widgets for a whole frame.
    while (!m_Input.empty())
    {
        const InputEvent event = m_Input.front();
        // Leaves the loop before the event is removed, so a second key waits in the queue for the
        // next frame, after the first has been released.
        if (event.kind == InputEvent::Key && !m_KeysToRelease.empty())
            break;
        m_Input.pop_front();
        if (event.kind == InputEvent::MousePos)
            io.MousePos = ImVec2(event.x, event.y);
        else if (event.kind == InputEvent::Character)
            io.AddInputCharacter(static_cast<unsigned int>(event.code));
        else if (event.kind == InputEvent::Key)
        {
            io.KeysDown[event.code] = true;
            io.KeyCtrl = event.ctrl;
            m_KeysToRelease.push_back(event.code);
        }
        else if (event.button == 3 || event.button == 4)
            io.MouseWheel += event.button == 3 ? 1.0f : -1.0f;
        else
        {
            // The change is already removed and ends this frame's share. A press and release that
            // arrived together therefore reach two frames; taken in one, the release would
            // overwrite the press and the click would be lost.
            io.MouseDown[event.button] = event.down;
            break;
        }
    }
}

// ---- frames ---------------------------------------------------------------------------------------------------

bool TweakBarView::BeginFrame()
{
    // A call inside an open frame is refused, which leaves the outer frame as it is. The caller
    // must call EndFrame only after a true result from here.
    if (!m_Ready || m_InFrame)
        return false;
    ImGuiIO& io = ImGui::GetIO();
    int width = m_Width, height = m_Height;
    if (width <= 0 || height <= 0)
    {
        width = glutGet(GLUT_WINDOW_WIDTH);
        height = glutGet(GLUT_WINDOW_HEIGHT);
    }
    // A minimised window can report zero; the size is kept at one pixel or more.
    io.DisplaySize = ImVec2(static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1)));
    io.DisplayFramebufferScale = ImVec2(1, 1);
    const double now = Now();
    // ImGui needs a positive step. The first frame assumes 1/60 s; later ones are held between
    // 0.0001 and 1 s, so a pause of 5 s counts as 1.
    io.DeltaTime = m_LastFrameTime < 0 ? 1.0f / 60.0f
                                       : static_cast<float>(std::clamp(now - m_LastFrameTime, 1e-4, 1.0));
    m_LastFrameTime = now;
    // Must come before NewFrame, which works out hovering, clicks and key presses from the io
    // fields set here.
    ApplyQueuedInput();
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    m_InFrame = true;
    // Gathers the answer for the frame being built, while m_TextEditing keeps the last frame's
    // answer for the event handlers until Draw replaces it.
    m_TextEditingThisFrame = false;
    return true;
}

void TweakBarView::EndFrame()
{
    if (!m_InFrame)
        return;
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    m_InFrame = false;
    // What was on screen this frame decides, until the next frame, which events the panels take. Popups (open
    // lists, colour pickers) are windows of their own and count as panel too. A dialog takes every event anyway,
    // and once it is gone the panels are on screen again where they were.
    if (IsModal())
        return;
    m_HitRects.clear();
    for (ImGuiWindow* window : GImGui->Windows)
    {
        // Windows not shown this frame take no clicks. A tooltip is left out because it follows
        // the pointer and would make the spot beneath count as panel.
        if (!window->Active || window->Hidden || window->IsFallbackWindow ||
            (window->Flags & ImGuiWindowFlags_Tooltip) != 0)
            continue;
        const ImRect r = window->Rect();
        m_HitRects.push_back(TwRect{r.Min.x, r.Min.y, r.GetWidth(), r.GetHeight()});
    }
}

bool TweakBarView::Draw()
{
    // While a dialog waits for its answer only the dialog is drawn.
    if (IsModal() || !BeginFrame())
        return false;
    const double now = Now();
    m_BarRects.clear();
    m_RowRects.clear();
    // The new cache collects just the rows drawn this time. A row of a hidden bar or closed group
    // drops out after the swap and is read afresh when it shows again.
    m_NextCache.clear();
    TweakBarModel& model = Model();
    // Reading a value may call into the program, which may delete bars or rows. Under the lock
    // they are only marked dead, so the pointers of this walk stay valid.
    model.Lock();
    for (TwBarModel* bar : model.Bars())
    {
        if (!bar->visible || bar->dead)
            continue;
        auto refreshed = m_BarRefreshed.find(bar->id);
        // With a refresh of 0.2, a bar read at 10.00 s shows cached values at 10.10 and is read
        // again by the first frame from 10.20 on. A bar not seen before is read at once.
        const bool refresh = refreshed == m_BarRefreshed.end() || now - refreshed->second >= bar->refresh;
        if (refresh)
            m_BarRefreshed[bar->id] = now;
        DrawBar(*bar, refresh);
        if (PLATFORM::PanelTraceOn())
            TraceRows(*bar);
    }
    model.Unlock();
    m_Cache.swap(m_NextCache);
    // A number field double-clicked for typing is a text field too: the keys typed into it are its own.
    if (GImGui->WantTextInputNextFrame > 0)
        m_TextEditingThisFrame = true;
    EndFrame();
    m_TextEditing = m_TextEditingThisFrame;
    // Also covers a field that stopped being drawn while in use, say because its bar was hidden:
    // it had no chance to report its end, and its row would otherwise still count as being edited.
    if (!m_TextEditing)
        m_EditRowId = 0;
    if (m_LastDrawTime >= 0)
        m_LastDrawInterval = now - m_LastDrawTime;
    m_LastDrawTime = now;
    // Last, with the frame closed and the model unlocked. A callback may then delete bars outside
    // this walk, or open a dialog that needs BeginFrame for itself.
    model.RunActions();
    return true;
}

// Only rows inside the bar's window can be clicked: one scrolled out of it is not written.
void TweakBarView::TraceRows(const TwBarModel& bar) const
{
    const auto window = m_BarRects.find(bar.id);
    if (window == m_BarRects.end())
        return;
    for (const auto& row : bar.rows)
    {
        // DrawBar has just refilled these rectangles, so a row in a closed group has none and is
        // passed over.
        const auto drawn = m_RowRects.find(row->id);
        if (row->dead || drawn == m_RowRects.end())
            continue;
        const TwRect& r = drawn->second;
        // Tests the middle of the row's first and last pixel line. A row at y 100 and 20 high is
        // tested at 100 and 119, so one cut off at either end is left out.
        if (window->second.Contains(r.x + r.w * 0.5f, r.y) && window->second.Contains(r.x + r.w * 0.5f, r.y + r.h - 1))
            PLATFORM::TracePanelRow(row->id, bar.name, row->name, r);
    }
}

void TweakBarView::DrawBar(TwBarModel& bar, bool refresh)
{
    // Applied once per definition; repeating it would pull the window back on each frame and the
    // user could not move it.
    if (bar.placementChanged)
    {
        ImGui::SetNextWindowPos(ImVec2(static_cast<float>(bar.x), static_cast<float>(bar.y)), ImGuiCond_Always);
        ImGui::SetNextWindowSize(ImVec2(static_cast<float>(bar.width), static_cast<float>(bar.height)),
                                 ImGuiCond_Always);
        bar.placementChanged = false;
    }
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(bar.color[0] / 255.0f, bar.color[1] / 255.0f,
                                                    bar.color[2] / 255.0f, bar.alpha / 255.0f));
    ImGui::PushStyleColor(ImGuiCol_Text, bar.darkText ? ImVec4(0.05f, 0.05f, 0.08f, 1.0f)
                                                      : ImVec4(0.92f, 0.92f, 0.95f, 1.0f));
    // The window's id is the bar's id, and its title is drawn by hand: a bar's label is shown as it stands.
    const std::string windowId = "###bar" + std::to_string(bar.id);
    // ImGui makes the id from "###" onwards, so bar 7 keeps its window and position when its label
    // changes. A collapsed window gives false, yet End is still due.
    const bool open = ImGui::Begin(windowId.c_str(), nullptr, ImGuiWindowFlags_NoSavedSettings);
    {
        const ImVec2 pos = ImGui::GetWindowPos();
        const ImGuiStyle& style = ImGui::GetStyle();
        const float titleHeight = ImGui::GetFrameHeight();
        // Starts the title to the right of ImGui's collapse arrow.
        const float left = pos.x + style.FramePadding.x + ImGui::GetFontSize() + style.ItemInnerSpacing.x;
        ImDrawList* list = ImGui::GetWindowDrawList();
        // False replaces the current clip instead of narrowing it, since inside Begin that clip
        // covers the contents and would cut the title away.
        list->PushClipRect(ImVec2(left, pos.y), ImVec2(pos.x + ImGui::GetWindowWidth(), pos.y + titleHeight), false);
        const std::string& title = bar.ShownLabel();
        list->AddText(ImVec2(left, pos.y + style.FramePadding.y), IM_COL32(235, 235, 240, 255), title.data(),
                      title.data() + title.size());
        list->PopClipRect();
    }
    if (open)
        DrawContainer(bar, std::string(), refresh, 0);
    const ImVec2 pos = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
    // Brings the user's moving and resizing back into the model, so the bar's fields tell where
    // the window really is.
    bar.x = static_cast<int>(pos.x);
    bar.y = static_cast<int>(pos.y);
    bar.width = static_cast<int>(size.x);
    bar.height = static_cast<int>(size.y);
    m_BarRects[bar.id] = TwRect{pos.x, pos.y, size.x, size.y};
    ImGui::End();
    // Matches the two colours pushed before Begin; a colour added there must be counted here too.
    ImGui::PopStyleColor(2);
}

void TweakBarView::DrawContainer(TwBarModel& bar, const std::string& container, bool refresh, int depth)
{
    // Bounds the recursion. The top of the bar is depth 0, and the contents of a group nested more
    // than 32 levels deep are not drawn.
    if (depth > 32)
        return;
    // ContainerItems returns its own list, so rows added by a callback during the loop do not
    // disturb it; they appear in the next frame.
    for (const TwBarModel::Item& item : bar.ContainerItems(container))
    {
        // Checked before each item, because a get callback run by the previous row may have
        // deleted the bar.
        if (bar.dead)
            return;
        if (item.row)
        {
            if (!item.row->dead)
                DrawRow(bar, *item.row, refresh);
            continue;
        }
        TwGroupModel& group = *item.group;
        // A group without live rows, in itself or its subgroups, gets no heading.
        if (!bar.GroupHasRows(group.name))
            continue;
        ImGui::PushID(group.name.c_str());
        // A defined state is forced once. After that the user's clicks decide, and the state ImGui
        // reports is copied back into group.opened below.
        if (group.openedChanged)
        {
            ImGui::SetNextItemOpen(group.opened, ImGuiCond_Always);
            group.openedChanged = false;
        }
        // The fixed id with the label passed through "%s" shows a label holding "%" or "##"
        // unchanged. PushID tells the groups apart.
        const bool open = ImGui::TreeNodeEx("##group", ImGuiTreeNodeFlags_SpanAvailWidth, "%s",
                                            group.ShownLabel().c_str());
        if (PLATFORM::PanelTraceOn())
            TraceLastItem("panel group " + bar.name + "|" + group.name);
        if (!group.help.empty() && ImGui::IsItemHovered())
            ImGui::SetTooltip("%s", group.help.c_str());
        group.opened = open;
        if (open)
        {
            DrawContainer(bar, group.name, refresh, depth + 1);
            ImGui::TreePop();
        }
        ImGui::PopID();
    }
}

// The action carries ids instead of pointers, since the bar or row may be gone by the time
// RunActions gets to it.
void TweakBarView::QueueWrite(const TwBarModel& bar, const TwRowModel& row, const TwValue& value)
{
    TwAction action;
    action.kind = TwAction::SetValue;
    action.barId = bar.id;
    action.rowId = row.id;
    action.value = value;
    Model().QueueAction(action);
}

void TweakBarView::DrawRow(TwBarModel& bar, TwRowModel& row, bool refresh)
{
    // Makes the shared names "##v" and "##button" distinct for each row; row ids are not reused,
    // so a new row does not inherit an old one's widget state.
    ImGui::PushID(row.id);
    const ImVec2 start = ImGui::GetCursorScreenPos();
    const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
    const float height = ImGui::GetFrameHeight();
    if (row.kind == TwRowKind::Separator)
        ImGui::Separator();
    else if (row.IsTextRow())
    {
        // Text put straight into the draw list takes up no space, so Dummy moves the layout on by
        // one line.
        ImGui::Dummy(ImVec2(width, ImGui::GetTextLineHeight()));
        DrawPlainText(start, ImVec2(start.x + width, start.y + ImGui::GetTextLineHeight()), row.ShownLabel(),
                      false);
    }
    else if (row.kind == TwRowKind::Button)
    {
        if (ImGui::Button("##button", ImVec2(width, 0)))
        {
            TwAction action;
            action.kind = TwAction::Press;
            action.barId = bar.id;
            action.rowId = row.id;
            Model().QueueAction(action);
        }
        const float pad = ImGui::GetStyle().FramePadding.x;
        DrawPlainText(ImVec2(start.x + pad, start.y), ImVec2(start.x + width - pad, start.y + height),
                      row.ShownLabel());
    }
    else
    {
        TwValue value;
        // Between refreshes the last value is shown again, which spares the program's get
        // callback. A row without a cached value is read regardless.
        auto cached = m_Cache.find(row.id);
        if (refresh || cached == m_Cache.end())
            Model().ReadValue(row, value);
        else
            value = cached->second;
        // Rounded down to whole pixels: a row 205 wide gives 92 to the label and 113 to the
        // widget.
        const float labelWidth = std::floor(width * 0.45f);
        ImGui::AlignTextToFramePadding();
        DrawPlainText(start, ImVec2(start.x + labelWidth - 4, start.y + height), row.ShownLabel());
        if (!row.help.empty() && ImGui::IsMouseHoveringRect(start, ImVec2(start.x + labelWidth, start.y + height)))
            ImGui::SetTooltip("%s", row.help.c_str());
        ImGui::SetCursorScreenPos(ImVec2(start.x + labelWidth, start.y));
        ImGui::SetNextItemWidth(width - labelWidth);
        DrawValue(bar, row, value);
        // Stored after DrawValue, so it includes a change just made. A drag goes on from the new
        // number in the next frame instead of jumping back to an older reading.
        m_NextCache[row.id] = value;
    }
    const float bottom = ImGui::GetCursorScreenPos().y;
    m_RowRects[row.id] = TwRect{start.x, start.y, width, std::max(bottom - start.y, height)};
    ImGui::PopID();
}

void TweakBarView::DrawValue(TwBarModel& bar, TwRowModel& row, TwValue& value)
{
    const TwType type = row.type;
    if (type == TW_TYPE_STDSTRING || type == TW_TYPE_CDSTRING)
    {
        // A C string bound by address is display only; one served by callbacks can be edited
        // unless the row is read-only.
        const bool writable = !row.readOnly && !(type == TW_TYPE_CDSTRING && row.var);
        if (!writable)
        {
            const ImVec2 min = ImGui::GetCursorScreenPos();
            const float w = ImGui::CalcItemWidth();
            ImGui::Dummy(ImVec2(w, ImGui::GetFrameHeight()));
            DrawPlainText(ImVec2(min.x + ImGui::GetStyle().FramePadding.x, min.y),
                          ImVec2(min.x + w, min.y + ImGui::GetFrameHeight()), value.text);
            return;
        }
        // The field edits a copy; the row's string is written when the field is left (Enter or a click away).
        const bool editing = m_EditRowId == row.id;
        // A field not being edited gets this throwaway copy. On activation the value moves into
        // m_EditBuffer, which is used from the next frame on, so a refresh of the row does not
        // overwrite what the user is typing.
        std::string shown = value.text;
        ImGui::InputText("##v", editing ? &m_EditBuffer : &shown);
        if (ImGui::IsItemActivated() && !editing)
        {
            m_EditRowId = row.id;
            m_EditBuffer = value.text;
        }
        if (ImGui::IsItemActive())
            m_TextEditingThisFrame = true;
        if (ImGui::IsItemDeactivated() && m_EditRowId == row.id)
        {
            // A field left without a change queues nothing, so merely clicking into it does not
            // run the set callback.
            if (ImGui::IsItemDeactivatedAfterEdit())
            {
                value.text = m_EditBuffer;
                QueueWrite(bar, row, value);
            }
            m_EditRowId = 0;
        }
        return;
    }

    if (row.readOnly)
        ImGui::BeginDisabled();
    bool changed = false;
    if (const std::vector<TwEnumItem>* items = Model().EnumItems(row))
    {
        const int current = static_cast<int>(value.num[0]);
        // The bare number serves when no item matches: 7 in a list of 0 and 1 shows "7". If two
        // items share the value, the later label wins.
        std::string preview = std::to_string(current);
        for (const TwEnumItem& item : *items)
            if (item.value == current)
                preview = item.label;
        const ImVec2 min = ImGui::GetCursorScreenPos();
        const float w = ImGui::CalcItemWidth();
        // The preview passed is empty and drawn by hand below, so that a label with "##" in it is
        // shown whole. EndCombo belongs to an open list only.
        if (ImGui::BeginCombo("##v", "", ImGuiComboFlags_None))
        {
            for (size_t i = 0; i < items->size(); ++i)
            {
                const TwEnumItem& item = (*items)[i];
                // The index tells items apart even when two have the same label or value.
                ImGui::PushID(static_cast<int>(i));
                const ImVec2 itemMin = ImGui::GetCursorScreenPos();
                if (ImGui::Selectable("##item", item.value == current))
                {
                    value.num[0] = item.value;
                    changed = true;
                }
                if (PLATFORM::PanelTraceOn())
                    TraceLastItem("panel item " + bar.name + "|" + row.name + "|" + item.label);
                DrawPlainText(itemMin, ImVec2(itemMin.x + ImGui::GetContentRegionAvail().x,
                                              itemMin.y + ImGui::GetTextLineHeight()),
                              item.label, false);
                ImGui::PopID();
            }
            ImGui::EndCombo();
        }
        DrawPlainText(ImVec2(min.x + ImGui::GetStyle().FramePadding.x, min.y),
                      ImVec2(min.x + w - ImGui::GetFrameHeight(), min.y + ImGui::GetFrameHeight()), preview);
    }
    else if (IsBool(type))
    {
        bool flag = value.num[0] != 0;
        if (ImGui::Checkbox("##v", &flag))
        {
            value.num[0] = flag ? 1 : 0;
            changed = true;
        }
    }
    else if (TweakBarModel::IsNumericType(type))
        changed = DragNumber(row, value);
    else if (type == TW_TYPE_COLOR3F || type == TW_TYPE_COLOR4F || type == TW_TYPE_COLOR32)
    {
        // ImGui edits colours as floats, so all four components are copied out and, on a change,
        // back. For a three-component colour the fourth returns as it was read.
        float c[4] = {static_cast<float>(value.num[0]), static_cast<float>(value.num[1]),
                      static_cast<float>(value.num[2]), static_cast<float>(value.num[3])};
        const ImGuiColorEditFlags flags = ImGuiColorEditFlags_Float;
        changed = type == TW_TYPE_COLOR3F ? ImGui::ColorEdit3("##v", c, flags) : ImGui::ColorEdit4("##v", c, flags);
        if (row.opened)
        {
            ImGui::SetNextItemWidth(ImGui::CalcItemWidth());
            // Combined with |= so that a change made in the small fields above is not lost when
            // the picker reports none.
            changed |= type == TW_TYPE_COLOR3F ? ImGui::ColorPicker3("##picker", c, flags)
                                               : ImGui::ColorPicker4("##picker", c, flags);
        }
        if (changed)
            for (int i = 0; i < 4; ++i)
                value.num[i] = c[i];
    }
    else
    {
        // Directions hold positions in this game as often as directions: shown as numbers, never normalised.
        const int n = (type == TW_TYPE_QUAT4F || type == TW_TYPE_QUAT4D) ? 4 : 3;
        // The float types are edited through a float copy and the rest directly in value.num,
        // which already holds doubles. Just the first n components are touched: three for a
        // direction, four for a quaternion.
        if (type == TW_TYPE_DIR3F || type == TW_TYPE_QUAT4F)
        {
            float v[4] = {static_cast<float>(value.num[0]), static_cast<float>(value.num[1]),
                          static_cast<float>(value.num[2]), static_cast<float>(value.num[3])};
            changed = ImGui::DragScalarN("##v", ImGuiDataType_Float, v, n, 0.01f, nullptr, nullptr, "%.3f");
            if (changed)
                for (int i = 0; i < n; ++i)
                    value.num[i] = v[i];
        }
        else
            changed = ImGui::DragScalarN("##v", ImGuiDataType_Double, value.num, n, 0.01f, nullptr, nullptr, "%.4f");
    }
    if (row.readOnly)
        ImGui::EndDisabled();
    // The row is not written here. The new value is queued for RunActions, and DrawRow caches it
    // so the panel shows it meanwhile.
    if (changed && !row.readOnly)
        QueueWrite(bar, row, value);
}

// Answers from the last drawn panel frame. A bar that was hidden then gives false and leaves rect
// untouched.
bool TweakBarView::LastBarRect(int barId, TwRect& rect) const
{
    auto it = m_BarRects.find(barId);
    if (it == m_BarRects.end())
        return false;
    rect = it->second;
    return true;
}

// A row scrolled out of sight still has a rectangle, which may lie outside its bar's window. A row
// in a closed group or collapsed bar has none.
bool TweakBarView::LastRowRect(int rowId, TwRect& rect) const
{
    auto it = m_RowRects.find(rowId);
    if (it == m_RowRects.end())
        return false;
    rect = it->second;
    return true;
}
