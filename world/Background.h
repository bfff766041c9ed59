// The sky of a level: a small record that owns a skybox built from one of the skybox face lists, a unique name and
// the switch that says whether the level draws it. It is not a game object: no body, no model, no layout entry.
#pragma once

#include "engine/Skybox.h"

#include <string>

namespace ZENDAR
{

class Background final
{
public:
    static void RegisterMeta();

    // The sky chosen for a level index: "LEVEL_BLACK" for 0, "LEVEL_NIGHT" for 1 to 6, "LEVEL_DAY" otherwise.
    static const char* SkyFor(int levelIndex);

    // Builds the skybox from the six face images of the list.
    explicit Background(const std::string& faceList);
    // A copy shares the original's cube texture without owning it: only the background that built a texture
    // releases it, once.
    Background(const Background& other);
    Background& operator=(const Background& other);
    ~Background();

    virtual int GetTypeID() const;

    bool m_IsSkyboxOn = true;
    std::string m_Name;
    Skybox m_Skybox;

private:
    friend struct BackgroundSettingsMaker;
    struct Unbuilt
    {
    };
    explicit Background(Unbuilt);
    void TakeName();

    bool m_OwnsSkybox = false;
};

// The level state's copy of the current level's background; its skybox is what the level draws. Built before the
// program's entry point without a skybox of its own.
extern Background BackgroundSettings;

} // namespace ZENDAR
