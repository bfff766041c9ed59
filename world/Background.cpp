#include "world/Background.h"

#include "engine/Utilities.h"
#include "reflection/MetaClass.h"
#include "reflection/MetaProperty.h"
#include "reflection/TypeID.h"
#include "reflection/TypeName.h"
#include "world/GameObjInst.h"

namespace ZENDAR
{

namespace
{
// Constant-initialised, so it is ready before BackgroundSettings is built, whatever the order of initialisers.
int s_NameCounter = -1;
} // namespace

struct BackgroundSettingsMaker
{
    static Background Make() { return Background(Background::Unbuilt{}); }
};

Background BackgroundSettings = BackgroundSettingsMaker::Make();

const char* Background::SkyFor(int levelIndex)
{
    if (levelIndex == 0)
        return "LEVEL_BLACK";
    if (levelIndex >= 1 && levelIndex <= 6)
        return "LEVEL_NIGHT";
    return "LEVEL_DAY";
}

Background::Background(const std::string& faceList) : m_OwnsSkybox(true)
{
    m_Skybox.LoadCubeMap(faceList);
    m_Skybox.Init();
    TakeName();
}

Background::Background(Unbuilt)
{
    TakeName();
}

Background::Background(const Background& other)
    : m_IsSkyboxOn(other.m_IsSkyboxOn), m_Name(other.m_Name), m_Skybox(other.m_Skybox), m_OwnsSkybox(false)
{
}

Background& Background::operator=(const Background& other)
{
    if (this == &other)
        return *this;
    if (m_OwnsSkybox)
        m_Skybox.Release();
    m_IsSkyboxOn = other.m_IsSkyboxOn;
    m_Name = other.m_Name;
    m_Skybox = other.m_Skybox;
    m_OwnsSkybox = false;
    return *this;
}

Background::~Background()
{
    // A copy leaves the texture to the background that made it, so nothing is deleted twice or after the
    // context has gone (the program-wide copy is destroyed at exit).
    if (m_OwnsSkybox)
        m_Skybox.Release();
}

int Background::GetTypeID() const
{
    return TypeID<Background>;
}

void Background::TakeName()
{
    ++s_NameCounter;
    m_Name = "Level_" + IntToString(s_NameCounter);
}

void Background::RegisterMeta()
{
    // Files no base by id, but names the game-object base by hash, as the reflected files were written.
    static MetaClass record("Background", sizeof(Background), TypeID<Background>, 0, HashTypeName<Background>(),
                            HashTypeName<GameObjInst>());
    static MetaProperty<Background, bool> skyboxOn("m_IsSkyboxOn", &Background::m_IsSkyboxOn);
    static const bool filled = (record.AddProperties({&skyboxOn}), true);
    (void)filled;
}

} // namespace ZENDAR
