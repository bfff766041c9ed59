// The panel layer: the calls the game makes to build and operate its editor and debug panels.
//
// The game was written against AntTweakBar's interface, so this layer keeps its shape: bars made of rows, rows bound
// to variables or to get/set callbacks, buttons, separators, enums, and the text grammar of TwDefine. The numbers
// of the type codes are part of that interface (the game passes them around as plain ints), so they keep their
// values. Panels are drawn with Dear ImGui; the model of bars and rows lives in memory and can be read without GL.
#pragma once

#include <cstddef>
#include <string>

// Callbacks are plain functions here; the macro stays so that callback declarations read as the game wrote them.
#define TW_CALL

struct CTwBar;
typedef CTwBar TwBar;

enum ETwType
{
    TW_TYPE_UNDEF = 0,
    TW_TYPE_BOOLCPP = 1,
    TW_TYPE_BOOL8 = 2,
    TW_TYPE_BOOL16 = 3,
    TW_TYPE_BOOL32 = 4,
    TW_TYPE_CHAR = 5,
    TW_TYPE_INT8 = 6,
    TW_TYPE_UINT8 = 7,
    TW_TYPE_INT16 = 8,
    TW_TYPE_UINT16 = 9,
    TW_TYPE_INT32 = 10,
    TW_TYPE_UINT32 = 11,
    TW_TYPE_FLOAT = 12,
    TW_TYPE_DOUBLE = 13,
    TW_TYPE_COLOR32 = 14,
    TW_TYPE_COLOR3F = 15,
    TW_TYPE_COLOR4F = 16,
    TW_TYPE_CDSTRING = 17,
    TW_TYPE_QUAT4F = 19,
    TW_TYPE_QUAT4D = 20,
    TW_TYPE_DIR3F = 21,
    TW_TYPE_DIR3D = 22,
};
typedef int TwType;
// The std::string code encodes the size of the string object, as the original interface does.
#define TW_TYPE_STDSTRING (0x2fff0000 + static_cast<int>(sizeof(std::string)))

enum ETwGraphAPI
{
    TW_OPENGL = 1,
    TW_OPENGL_CORE = 5,
};
typedef int TwGraphAPI;

struct TwEnumVal
{
    int Value;
    const char* Label;
};

// What the value pointer of a callback variable points at: the value in its type's layout (bool, int, float[3]
// and so on; an enum as an int). For TW_TYPE_STDSTRING the get callback fills a std::string with
// TwCopyStdStringToLibrary and the set callback receives a const std::string*. For TW_TYPE_CDSTRING the get callback
// receives a char** to fill with TwCopyCDStringToLibrary and the set callback receives a pointer to the
// zero-terminated text's const char* (read it as *static_cast<const char* const*>(value)).
typedef void(TW_CALL* TwSetVarCallback)(const void* value, void* clientData);
typedef void(TW_CALL* TwGetVarCallback)(void* value, void* clientData);
typedef void(TW_CALL* TwButtonCallback)(void* clientData);
typedef void(TW_CALL* TwCopyStdStringToClient)(std::string& destinationClientString,
                                               const std::string& sourceLibraryString);

// Results follow the original convention: 1 (or a non-null handle) on success, 0 (or null) on failure.
int TwInit(TwGraphAPI graphAPI, void* device);
int TwTerminate();
int TwWindowSize(int width, int height);
int TwDraw();

// A bar's name must be new, not empty and free of backquotes. A deleted bar's handle is never handed out again.
TwBar* TwNewBar(const char* barName);
int TwDeleteBar(TwBar* bar);
int TwDefine(const char* def);

// Rows of one bar have unique names (unnamed separators aside); a read-only row (RO, or a callback row without a
// set callback) is never written. A bound TW_TYPE_CDSTRING variable is shown only: text is edited through callbacks.
int TwAddVarRW(TwBar* bar, const char* name, TwType type, void* var, const char* def);
int TwAddVarRO(TwBar* bar, const char* name, TwType type, const void* var, const char* def);
int TwAddVarCB(TwBar* bar, const char* name, TwType type, TwSetVarCallback setCallback,
               TwGetVarCallback getCallback, void* clientData, const char* def);
int TwAddButton(TwBar* bar, const char* name, TwButtonCallback callback, void* clientData, const char* def);
int TwAddSeparator(TwBar* bar, const char* name, const char* def);
int TwRemoveVar(TwBar* bar, const char* name);

TwType TwDefineEnum(const char* name, const TwEnumVal* enumValues, unsigned int nbValues);
TwType TwDefineEnumFromString(const char* name, const char* enumString);

void TwCopyStdStringToClientFunc(TwCopyStdStringToClient copyStdStringFunc);
void TwCopyStdStringToLibrary(std::string& destinationLibraryString, const std::string& sourceClientString);
void TwCopyCDStringToLibrary(char** destinationLibraryStringPtr, const char* sourceClientString);

// GLUT event helpers: each answers, at event time, whether a panel took the event (1) or the game may have it (0).
int TwEventMouseButtonGLUT(int glutButton, int glutState, int mouseX, int mouseY);
int TwEventMouseMotionGLUT(int mouseX, int mouseY);
int TwEventKeyboardGLUT(unsigned char glutKey, int mouseX, int mouseY);
int TwEventSpecialGLUT(int glutKey, int mouseX, int mouseY);
// Ours, in the same manner: GLUT's wheel callback (direction +1 away from the user, -1 towards). The wheel scrolls
// the panel under the pointer, which then takes it (1); elsewhere it is the game's (0).
int TwEventMouseWheelGLUT(int wheel, int direction, int mouseX, int mouseY);

// Ours, not part of the original interface: true while a text field of a panel has the keyboard, so that editor
// and game keys ignore what is being typed.
bool TwIsTextEditing();
