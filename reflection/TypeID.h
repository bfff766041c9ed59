// Small per-type integers that the run-time type records are filed under and that objects report as their class.
//
// An id is only meaningful inside one run: it depends on the order in which the build runs its initialisers, so it
// is never written to a file (the type hash of TypeName.h is). Ids start at 1; 0 means "no type" wherever an id is
// stored, for example as the base type id of a record without a base.
#pragma once

namespace ZENDAR
{
namespace TypeIdentity
{
// The one counter behind every id. Zero-initialised before any code runs, so it is safe to use from initialisers.
inline int g_typeIDCounter = 0;

// The id of T, handed out on the first request. Safe from any initialiser of any source file, because it never
// depends on another file's initialiser having run first.
template <typename T>
int TypeIdOf()
{
    static const int id = ++g_typeIDCounter;
    return id;
}
} // namespace TypeIdentity

// TypeID<T> reads as a plain integer, one global per type, filled before main runs. Code that itself runs from a
// static initialiser should call TypeIdentity::TypeIdOf<T>() instead, since initialisers of different source files
// run in no fixed order.
template <typename T>
inline const int TypeID = TypeIdentity::TypeIdOf<T>();
} // namespace ZENDAR
