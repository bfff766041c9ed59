// A level's worth of game-object state for a test: creators registered, the manager emptied before and after, the
// guide as the test found it afterwards, and a scratch folder for saved files.
#pragma once

#include "support/KeptGuide.h"
#include "support/TempDir.h"
#include "world/GameObjMgr.h"
#include "world/RegisterObjectCreators.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <filesystem>
#include <map>
#include <string>

namespace worldtest
{

// Attributes of every top-level element, by the element's "GO_ID", in document order of the elements.
struct LayoutContents
{
    std::map<std::string, std::map<std::string, std::string>> byName;
    std::vector<std::string> order;
};

inline LayoutContents ReadLayout(const std::string& path)
{
    LayoutContents contents;
    tinyxml2::XMLDocument document;
    EXPECT_EQ(document.LoadFile(path.c_str()), tinyxml2::XML_SUCCESS) << path;
    for (auto* e = document.FirstChildElement(); e != nullptr; e = e->NextSiblingElement())
    {
        const char* id = e->Attribute("GO_ID");
        const std::string name = id ? id : "";
        contents.order.push_back(name);
        for (auto* a = e->FirstAttribute(); a != nullptr; a = a->Next())
            contents.byName[name][a->Name()] = a->Value();
    }
    return contents;
}

class WorldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZENDAR::RegisterObjectCreators();
        ZENDAR::GameObjMgr::Instance().DeleteAll();
    }

    void TearDown() override
    {
        ZENDAR::GameObjMgr::Instance().DeleteAll();
    }

    std::string Scratch(const std::string& name) const { return m_Scratch.Path(name); }

    std::string WriteFile(const std::string& name, const std::string& contents) const
    {
        return m_Scratch.Write(name, contents);
    }

    static std::string Fixture(const std::string& name) { return std::string(TOVALINE_FIXTURES_DIR) + "/world/" + name; }
    static std::string SampleLevel() { return std::string(TOVALINE_SOURCE_DIR) + "/Resources/XML/Levels/SampleLevel.xml"; }

    TempDir m_Scratch;
    fixture::KeptGuide m_KeptGuide; // put back after TearDown
};

} // namespace worldtest
