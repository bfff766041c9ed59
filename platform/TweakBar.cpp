// The panel calls: the model keeps bars and rows, the view draws them and takes events.
#include "TweakBar.h"

#include "ModalDialog.h"
#include "TweakBarModel.h"
#include "TweakBarView.h"

namespace
{
TweakBarModel& Model() { return TweakBarModel::Instance(); }
}

// Succeeds only for the two OpenGL kinds and a view that starts up; on either failure the message
// boxes are not installed and 0 goes back.
int TwInit(TwGraphAPI graphAPI, void*)
{
    if (graphAPI != TW_OPENGL && graphAPI != TW_OPENGL_CORE)
        return 0;
    if (!TweakBarView::Instance().Init())
        return 0;
    // From here on the window can show its own message boxes.
    PLATFORM::InstallWindowMessageBoxes();
    return 1;
}

// Bars go before the view shuts down, and from then on every old handle finds nothing.
int TwTerminate()
{
    Model().DeleteAllBars();
    TweakBarView::Instance().Shutdown();
    return 1;
}

// A size of zero or less is refused and never reaches the view. A good size is handed on even when
// the view is not ready; the result is then 0, though the size was passed.
int TwWindowSize(int width, int height)
{
    if (width <= 0 || height <= 0)
        return 0;
    TweakBarView::Instance().SetWindowSize(width, height);
    return TweakBarView::Instance().IsReady() ? 1 : 0;
}

int TwDraw() { return TweakBarView::Instance().Draw() ? 1 : 0; }

TwBar* TwNewBar(const char* barName) { return Model().NewBar(barName); }
int TwDeleteBar(TwBar* bar) { return Model().DeleteBar(bar) ? 1 : 0; }
int TwDefine(const char* def) { return Model().Define(def) ? 1 : 0; }

int TwAddVarRW(TwBar* bar, const char* name, TwType type, void* var, const char* def)
{
    // The model takes a null address to mean a callback row, so a missing variable has to be
    // turned away here.
    if (!var)
        return 0;
    return Model().AddVariable(bar, name, type, var, false, nullptr, nullptr, nullptr, def) ? 1 : 0;
}

int TwAddVarRO(TwBar* bar, const char* name, TwType type, const void* var, const char* def)
{
    if (!var)
        return 0;
    // The address is only ever read: the model refuses every write to a read-only row.
    return Model().AddVariable(bar, name, type, const_cast<void*>(var), true, nullptr, nullptr, nullptr, def) ? 1
                                                                                                             : 0;
}

int TwAddVarCB(TwBar* bar, const char* name, TwType type, TwSetVarCallback setCallback, TwGetVarCallback getCallback,
               void* clientData, const char* def)
{
    // The null address marks the row as one that lives through its callbacks. Without a set
    // callback the model makes it read-only; without a get callback it refuses the row.
    return Model().AddVariable(bar, name, type, nullptr, false, setCallback, getCallback, clientData, def) ? 1 : 0;
}

int TwAddButton(TwBar* bar, const char* name, TwButtonCallback callback, void* clientData, const char* def)
{
    return Model().AddButton(bar, name, callback, clientData, def) ? 1 : 0;
}

int TwAddSeparator(TwBar* bar, const char* name, const char* def) { return Model().AddSeparator(bar, name, def) ? 1 : 0; }
int TwRemoveVar(TwBar* bar, const char* name) { return Model().RemoveRow(bar, name) ? 1 : 0; }

TwType TwDefineEnum(const char* name, const TwEnumVal* enumValues, unsigned int nbValues)
{
    // Defining a known name again replaces its items and returns the same type code, so rows
    // without a list of their own take the new one. Failure gives TW_TYPE_UNDEF.
    return Model().DefineEnum(name, enumValues, nbValues);
}

TwType TwDefineEnumFromString(const char* name, const char* enumString)
{
    return Model().DefineEnumFromString(name, enumString);
}

// The copier serves writes to bound std::string variables; without one the model assigns directly.
void TwCopyStdStringToClientFunc(TwCopyStdStringToClient copyStdStringFunc) { Model().SetStdStringCopier(copyStdStringFunc); }

void TwCopyStdStringToLibrary(std::string& destination, const std::string& source)
{
    if (&destination != &source)
        destination = source;
}

int TwEventMouseButtonGLUT(int glutButton, int glutState, int mouseX, int mouseY)
{
    return TweakBarView::Instance().OnMouseButton(glutButton, glutState, mouseX, mouseY) ? 1 : 0;
}

int TwEventMouseMotionGLUT(int mouseX, int mouseY) { return TweakBarView::Instance().OnMouseMotion(mouseX, mouseY) ? 1 : 0; }

int TwEventKeyboardGLUT(unsigned char glutKey, int mouseX, int mouseY)
{
    return TweakBarView::Instance().OnKeyboard(glutKey, mouseX, mouseY) ? 1 : 0;
}

int TwEventSpecialGLUT(int glutKey, int mouseX, int mouseY)
{
    return TweakBarView::Instance().OnSpecial(glutKey, mouseX, mouseY) ? 1 : 0;
}

// The wheel's number is ignored, so all wheels act alike.
int TwEventMouseWheelGLUT(int, int direction, int mouseX, int mouseY)
{
    return TweakBarView::Instance().OnMouseWheel(direction, mouseX, mouseY) ? 1 : 0;
}

bool TwIsTextEditing() { return TweakBarView::Instance().IsTextEditing(); }
