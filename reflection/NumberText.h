// Number text as the reflected XML holds it, converted the way the standard string-to-number functions would,
// but without exceptions: a refused text reports false and leaves the target alone, so a bad number in a file is
// never the end of the program and never leaves a value half-written.
#pragma once

#include <cstdint>

namespace ZENDAR
{
namespace NumberText
{
// As a double, then narrowed: a value beyond the float range but within the double range becomes an infinity.
// Refuses text where no number begins and values beyond the double range.
bool ToFloat(const char* text, float* out);

// Signed 32-bit decimal; leading white space and a sign are accepted, whatever follows the digits is ignored.
// Refuses text where no number begins and values outside the 32-bit range.
bool ToInt(const char* text, int32_t* out);

// Unsigned 64-bit decimal, of which the low 32 bits are kept; a leading minus negates in unsigned arithmetic
// ("-1" gives 4294967295). Refuses text where no number begins and values beyond 64 bits.
bool ToUInt32Low(const char* text, uint32_t* out);

// A type hash: an unsigned 32-bit decimal whose leading minus negates in 32-bit arithmetic, so the signed text that
// the writer prints reads back as the same 32 bits on every platform. Refuses a magnitude beyond 32 bits.
bool ToTypeHash(const char* text, uint32_t* out);
} // namespace NumberText
} // namespace ZENDAR
