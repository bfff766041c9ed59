// The text grammar of panel definitions: "bar param=value ..." and "bar/row param=value ...".
//
// Names are bare (ending at a blank, '/' or '=') or quoted with ', ` or " (a quoted name may hold blanks and '/').
// Values are bare (ending at a blank) or quoted the same way. Blanks may stand around '=' and '/'. One text may hold
// several statements, one per line. Parsing knows nothing about bars; the model resolves the names and checks the
// values, so a text that parses can still fail as a whole.
#pragma once

#include <string>
#include <vector>

struct TwDefineParam
{
    std::string name;
    std::string value;
};

struct TwDefineStatement
{
    std::string barName;
    bool hasItem = false;  // true for "bar/row ..."
    std::string itemName;
    std::vector<TwDefineParam> params;
};

// Parses a whole definition text. On a syntax error returns false and says what was wrong in `error`.
bool ParseTwDefine(const std::string& text, std::vector<TwDefineStatement>& statements, std::string& error);

// Parses the parameter list of a row definition (the text handed to TwAddVarRW and the others), which names no bar.
bool ParseTwParams(const std::string& text, std::vector<TwDefineParam>& params, std::string& error);

// Case-insensitive comparison of ASCII words, as parameter names and keyword values are compared.
bool TwSameWord(const std::string& a, const char* b);

// Values of the parameters, each false on bad text.
bool ParseTwBool(const std::string& text, bool& value);
bool ParseTwInts(const std::string& text, int* values, int count);
bool ParseTwNumber(const std::string& text, double& value);
