// Placeholder bodies: every call reports failure and changes nothing, so callers run their "panel refused" paths
// until the panel layer is filled in.
#include "TweakBar.h"

int TwInit(TwGraphAPI, void*) { return 0; }
int TwTerminate() { return 0; }
int TwWindowSize(int, int) { return 0; }
int TwDraw() { return 0; }
TwBar* TwNewBar(const char*) { return nullptr; }
int TwDeleteBar(TwBar*) { return 0; }
int TwDefine(const char*) { return 0; }
int TwAddVarRW(TwBar*, const char*, TwType, void*, const char*) { return 0; }
int TwAddVarRO(TwBar*, const char*, TwType, const void*, const char*) { return 0; }
int TwAddVarCB(TwBar*, const char*, TwType, TwSetVarCallback, TwGetVarCallback, void*, const char*) { return 0; }
int TwAddButton(TwBar*, const char*, TwButtonCallback, void*, const char*) { return 0; }
int TwAddSeparator(TwBar*, const char*, const char*) { return 0; }
int TwRemoveVar(TwBar*, const char*) { return 0; }
TwType TwDefineEnum(const char*, const TwEnumVal*, unsigned int) { return TW_TYPE_UNDEF; }
TwType TwDefineEnumFromString(const char*, const char*) { return TW_TYPE_UNDEF; }
void TwCopyStdStringToClientFunc(TwCopyStdStringToClient) {}
void TwCopyStdStringToLibrary(std::string& destination, const std::string& source) { destination = source; }
void TwCopyCDStringToLibrary(char**, const char*) {}
int TwEventMouseButtonGLUT(int, int, int, int) { return 0; }
int TwEventMouseMotionGLUT(int, int) { return 0; }
int TwEventKeyboardGLUT(unsigned char, int, int) { return 0; }
int TwEventSpecialGLUT(int, int, int) { return 0; }
bool TwIsTextEditing() { return false; }
