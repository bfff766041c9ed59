// A level's worth of game-object state for a test: creators registered, the manager emptied before and after,
// and a scratch folder for saved files.
#pragma once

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
        m_Dir = std::filesystem::temp_directory_path() /
                ("tovaline_world_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(m_Dir);
        std::filesystem::create_directories(m_Dir);
    }

    void TearDown() override
    {
        ZENDAR::GameObjMgr::Instance().DeleteAll();
        std::filesystem::remove_all(m_Dir);
    }

    std::string Scratch(const std::string& name) const { return (m_Dir / name).string(); }

    std::string WriteFile(const std::string& name, const std::string& contents) const
    {
        const std::string path = Scratch(name);
        FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(contents.data(), 1, contents.size(), f);
        std::fclose(f);
        return path;
    }

    static std::string Fixture(const std::string& name) { return std::string(TOVALINE_FIXTURES_DIR) + "/world/" + name; }
    static std::string SampleLevel() { return std::string(TOVALINE_SOURCE_DIR) + "/Resources/XML/Levels/SampleLevel.xml"; }

    std::filesystem::path m_Dir;
};

} // namespace worldtest
