/*
 * Exercises single reflected properties without any panel: reading and writing through them,
 * editing lists, the codes they report for the tweak bar, and the string joining helper. Most
 * cases fetch a registered Sample property by name and apply it to a local object, so the
 * registered properties are shared but the data is not. The setter cases build their own
 * MetaMethod and fill in only the callbacks they need, which shows what happens when one is
 * absent.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ReflectionTestSupport.h"
#include "reflection/ConcatStrings.h"
#include "reflection/MetaClass.h"
#include "reflection/MetaMethod.h"
#include "reflection/MetaProperty.h"
#include "reflection/MetaRegistry.h"
#include "reflection/TypeID.h"

namespace
{
using namespace ZENDAR;
using namespace ReflectionTest;

const IMetaProperty& PropertyOfSample(const char* name)
{
    // Has to come before the lookup, since it makes the Sample record; repeated calls reuse the
    // same static records.
    RegisterTestRecords();
    const IMetaProperty* property = MetaRegistry::Instance().FindByTypeID(TypeID<Sample>)->FindProperty(name);
    EXPECT_NE(property, nullptr) << name;
    return *property;
}

TEST(Property, MemberPropertiesReachTheirMemberAndNothingElse)
{
    const IMetaProperty& ratio = PropertyOfSample("ratio");
    Sample sample;
    *static_cast<float*>(ratio.GetValuePtr(&sample)) = 2.0f;
    EXPECT_EQ(sample.ratio, 2.0f);

    const float other = 5.0f;
    ratio.SetValue(&sample, &other);
    // A plain member has no list behind it, so these edits and the SetValue above do nothing, and
    // ratio keeps the 2.0 written through its pointer.
    ratio.AddElement(&sample);
    ratio.RemoveElement(&sample, 0);
    EXPECT_FALSE(ratio.MoveElementDown(&sample, 0));
    EXPECT_FALSE(ratio.MoveElementUp(&sample, 1));
    EXPECT_EQ(sample.ratio, 2.0f);
    EXPECT_FALSE(ratio.CanAddElement() || ratio.CanRemoveElement() || ratio.CanMoveElementDown() ||
                 ratio.CanMoveElementUp());
    EXPECT_EQ(ratio.GetTwSetCallback(), nullptr);
    EXPECT_EQ(ratio.GetTwGetCallback(), nullptr);

    // A member reports its pointer-to-member type; an accessor of the same value type reports the value type.
    EXPECT_EQ(ratio.GetTypeHash(), (HashTypeName<float Sample::*>()));
    EXPECT_EQ(ratio.GetTypeID(), (TypeID<float Sample::*>));
    EXPECT_EQ(PropertyOfSample("Clamped").GetTypeHash(), HashTypeName("float"));
    EXPECT_EQ(PropertyOfSample("Clamped").GetTypeID(), TypeID<float>);
}

TEST(Property, AccessorSetValueHandsTheSetterACopy)
{
    // This setter changes the stored value before it reads its argument.
    MetaMethod<Sample, float> property("Doubled");
    property.m_getter = [](Sample* s) { return &s->ratio; };
    property.m_setter = [](Sample* s, const float* v) {
        // Clearing first exposes aliasing: if v pointed at s->ratio, the result would be 0. With a
        // copy, v still reads 3 and the result is 6.
        s->ratio = 0.0f;
        s->ratio = *v * 2.0f;
    };
    Sample sample;
    sample.ratio = 3.0f;
    property.SetValue(&sample, property.GetValuePtr(&sample));
    EXPECT_EQ(sample.ratio, 6.0f);

    MetaMethod<Sample, float> readOnly("ReadOnly");
    readOnly.m_getter = [](Sample* s) { return &s->ratio; };
    const float value = 1.0f;
    // With no setter assigned, SetValue is ignored and the earlier 6 stays.
    readOnly.SetValue(&sample, &value);
    EXPECT_EQ(sample.ratio, 6.0f);
    const MetaMethod<Sample, float> noGetter("NoGetter");
    EXPECT_EQ(noGetter.GetValuePtr(&sample), nullptr);
}

TEST(Property, ListEditingForwardsToTheRegistration)
{
    const IMetaProperty& items = PropertyOfSample("Items");
    EXPECT_TRUE(items.CanAddElement() && items.CanRemoveElement() && items.CanMoveElementDown() &&
                items.CanMoveElementUp());
    EXPECT_FALSE(PropertyOfSample("Clamped").CanAddElement());
    // Clamped has no move callback, so the call returns false without needing an object.
    EXPECT_FALSE(PropertyOfSample("Clamped").MoveElementUp(nullptr, 1));

    Sample sample;
    sample.items = {Inner{1, "a"}, Inner{2, "b"}};
    // Labels by step: adding gives a, b, empty; moving 0 down gives b, a, empty; moving 2 up gives
    // b, empty, a; removing 0 leaves empty, a.
    items.AddElement(&sample);
    ASSERT_EQ(sample.items.size(), 3u);
    EXPECT_FALSE(items.MoveElementUp(&sample, 0));
    EXPECT_FALSE(items.MoveElementDown(&sample, 2));
    EXPECT_TRUE(items.MoveElementDown(&sample, 0));
    EXPECT_EQ(sample.items[0].label, "b");
    EXPECT_TRUE(items.MoveElementUp(&sample, 2));
    EXPECT_EQ(sample.items[2].label, "a");
    items.RemoveElement(&sample, 0);
    ASSERT_EQ(sample.items.size(), 2u);
    EXPECT_EQ(sample.items[0].label, "");
    EXPECT_EQ(static_cast<std::vector<Inner>*>(items.GetValuePtr(&sample)), &sample.items);
}

TEST(Property, TweakBarTypeCodes)
{
    EXPECT_EQ((MetaMethod<Sample, bool>::GetTwType()), TW_TYPE_BOOLCPP);
    EXPECT_EQ((MetaMethod<Sample, std::string>::GetTwType()), TW_TYPE_CDSTRING);
    EXPECT_EQ((MetaMethod<Sample, unsigned int>::GetTwType()), TW_TYPE_UINT32);
    EXPECT_EQ((MetaMethod<Sample, long>::GetTwType()), TW_TYPE_INT32);
    EXPECT_EQ((MetaMethod<Sample, float>::GetTwType()), TW_TYPE_FLOAT);
    EXPECT_EQ((MetaMethod<Sample, glm::vec3>::GetTwType()), TW_TYPE_DIR3F);
    EXPECT_EQ((MetaMethod<Sample, glm::vec4>::GetTwType()), TW_TYPE_COLOR4F);
    // Lists and records have no single-row type, which is reported as 0.
    EXPECT_EQ((MetaMethod<Sample, std::vector<Inner>>::GetTwType()), 0);
    EXPECT_EQ((MetaMethod<Sample, Inner>::GetTwType()), 0);
}

TEST(Property, ConcatStrings)
{
    const std::string name = "Alpha";
    EXPECT_EQ(ConcatStrings("PHYComponent ", name, " "), "PHYComponent Alpha ");
    EXPECT_EQ(ConcatStrings("", name, ""), "Alpha");
    EXPECT_EQ(ConcatStrings(), "");
    // A null C string contributes nothing to the result.
    const char* missing = nullptr;
    EXPECT_EQ(ConcatStrings("a", missing, "b"), "ab");
}
} // namespace
