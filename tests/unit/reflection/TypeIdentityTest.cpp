/*
 * Checks the two ways reflection identifies a type: an integer id drawn from a running counter,
 * and a hash of the type's readable name. Ids are only compared with each other and with the
 * counter, since their values depend on what else asked for one. Names and hashes are pinned to
 * exact values, because a single changed character in a name gives a different hash.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "flow/level/LevelData.h"
#include "flow/story/DialogData.h"
#include "reflection/TypeID.h"
#include "reflection/TypeName.h"

namespace
{
using namespace ZENDAR;
struct FirstProbe
{
};
struct SecondProbe
{
};

TEST(TypeIdentity, IdsAreDistinctNonZeroAndStable)
{
    // A set drops duplicates, so a size of 6 proves that no two of these types share an id.
    const std::set<int> ids = {TypeID<FirstProbe>, TypeID<SecondProbe>, TypeID<float>, TypeID<std::string>,
                               TypeID<ZENDAR::DialogData>, TypeID<float ZENDAR::DialogData::*>};
    EXPECT_EQ(ids.size(), 6u);
    EXPECT_GT(*ids.begin(), 0);
    // The set is sorted, so its first and last elements bound all six ids: above 0 and not past
    // the counter.
    EXPECT_LE(*ids.rbegin(), TypeIdentity::g_typeIDCounter);
    // The variable and the on-demand function give the same id, however often they are asked.
    EXPECT_EQ(TypeID<FirstProbe>, TypeIdentity::TypeIdOf<FirstProbe>());
    EXPECT_EQ(TypeIdentity::TypeIdOf<FirstProbe>(), TypeIdentity::TypeIdOf<FirstProbe>());
}

TEST(TypeIdentity, HashesOfKnownNames)
{
    struct Row
    {
        const char* name;
        // The hash read as a signed 32-bit number. For example 0x811C9DC5, checked unsigned at the
        // end, is 2166136261, and minus 2^32 that is the -2128831035 of the first row.
        int32_t written;
    };
    const Row rows[] = {
        {"", -2128831035},
        {"struct ZENDAR::DialogData", -484578728},
        {"float ZENDAR::DialogData::*", -404943573},
        {"class std::basic_string<char,struct std::char_traits<char>,class std::allocator<char> > ZENDAR::DialogData::*",
         1882979794},
        {"unsigned int ZENDAR::DialogData::*", 794885993},
        {"class ZENDAR::Player", -503958156},
    };
    for (const Row& row : rows)
        EXPECT_EQ(TypeHashAsWritten(HashTypeName(row.name)), row.written) << '"' << row.name << '"';
    EXPECT_EQ(HashTypeName(""), 0x811C9DC5u);
}

TEST(TypeIdentity, ReadableNamesAreSpelledAsTheFilesExpect)
{
    struct Row
    {
        std::string produced;
        std::string expected;
    };
    // Part of the expected spelling: keyword before each type, no space after a comma, a space
    // between closing brackets.
    const std::string text = "class std::basic_string<char,struct std::char_traits<char>,class std::allocator<char> >";
    const Row rows[] = {
        {TypeName<ZENDAR::DialogData>::Get(), "struct ZENDAR::DialogData"},
        {TypeName<float ZENDAR::DialogData::*>::Get(), "float ZENDAR::DialogData::*"},
        {TypeName<unsigned int ZENDAR::DialogData::*>::Get(), "unsigned int ZENDAR::DialogData::*"},
        {TypeName<std::string ZENDAR::DialogData::*>::Get(), text + " ZENDAR::DialogData::*"},
        {TypeName<std::string ZENDAR::LevelData::*>::Get(), text + " ZENDAR::LevelData::*"},
        {TypeName<float glm::vec2::*>::Get(), "float glm::detail::tvec2<float,0>::*"},
        {TypeName<glm::vec3>::Get(), "struct glm::detail::tvec3<float,0>"},
        {TypeName<std::vector<ZENDAR::Waypoint>>::Get(),
         "class std::vector<struct ZENDAR::Waypoint,class std::allocator<struct ZENDAR::Waypoint> >"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.produced, row.expected);
    // A class and a pointer to one of its members never share a hash.
    EXPECT_NE(HashTypeName<ZENDAR::DialogData>(), (HashTypeName<float ZENDAR::DialogData::*>()));
}
} // namespace
