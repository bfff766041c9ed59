/*
 * Runs the main menu state by passing each step on to a set of singleton screens, the particle
 * manager and the menu cursor. Load fills the shared textures and effects behind a flag; Init lays
 * out the screens, starts music and particles, and may go straight on to a level. Free releases
 * the screens and particles but keeps the loaded resources and the music.
 */
#include "flow/states/GS_MainMenu.h"

#include "engine/Application.h"
#include "engine/AudioMgr.h"
#include "engine/Camera.h"
#include "engine/ParticleMgr.h"
#include "engine/TextureMgr.h"
#include "flow/level/LevelStart.h"
#include "flow/menus/ConfirmationScreen.h"
#include "flow/menus/ControlsMenu.h"
#include "flow/menus/CreditsMenu.h"
#include "flow/menus/LevelSelectScreen.h"
#include "flow/menus/MainMenu.h"
#include "flow/menus/OptionsMenu.h"

#include <iostream>

namespace ZENDAR
{
namespace
{
// Without a position the system stays where it was created; if none could be created, the menu
// goes without the effect.
void StartMenuParticles(const char* effect, const glm::vec3* position)
{
    ParticleSystem* system = ParticleMgr::GetInstance()->createParticleSystem(effect);
    if (!system)
        return;
    if (position)
        system->m_position = *position;
    system->m_isActive = true;
    system->m_effect.emissionCount = 0;
    // A timer that already stands at the emission interval is due on the first update instead of
    // one interval later.
    system->m_emitTimer = system->m_effect.emissionRate;
}
} // namespace

void GS_MainMenu_Load()
{
    // Free keeps these resources, so a return to the menu must not load them a second time.
    if (MenuResourcesLoaded)
        return;
    TextureMgr& textures = TextureMgr::Instance();
    textures.LoadTextureList("Resources\\Config\\Texture3DFileList.txt");
    std::cout << "Textures for 3D objects loaded successfully." << std::endl;
    textures.LoadTextureList("Resources\\Config\\TextureParticleList.txt");
    ParticleMgr::CreateUpdateProgram();
    ParticleMgr::GetInstance()->LoadEffects();
    MenuResourcesLoaded = true;
}

void InitMenuScreens()
{
    MainMenu::Instance()->Init();
    LevelSelectScreen::Instance()->Layout();
    OptionsMenu::Instance()->Init();
    ControlsMenu::Instance()->Init();
    CreditsMenu::Instance()->Init();
    ConfirmationScreen::Instance()->Init();
}

void FreeMenuScreens()
{
    MainMenu::Instance()->Free();
    LevelSelectScreen::Instance()->Free();
    OptionsMenu::Instance()->Free();
    ControlsMenu::Instance()->Free();
    CreditsMenu::Instance()->Free();
    ConfirmationScreen::Instance()->Free();
}

void GS_MainMenu_Init()
{
    ShowMenuCursor();
    InitMenuScreens();
    AudioMgr* audio = AudioMgr::GetInstance();
    // Music still playing from before is left running, not started again from the beginning.
    if (!audio->IsPlaying("BGM_MENU1"))
        audio->Play("BGM_MENU1", -1);
    GS_MainMenu_StartParticles();
    Camera::Instance().Reset();
    // A level named on the command line starts from here, once, as its button would start it.
    StartLevelFromEnvironment();
}

void GS_MainMenu_StartParticles()
{
    const glm::vec3 smokeAt(-1.0f, -0.4f, -0.5f);
    StartMenuParticles("Smoke", &smokeAt);
    StartMenuParticles("Stars", nullptr);
}

void GS_MainMenu_Update(float dt)
{
    // Each open screen answers Esc itself and takes it; only one is open at a time, since opening one disables
    // the main menu's buttons.
    MainMenu::Instance()->Update(dt);
    // The main menu has already run, so a screen opened during that call gets its first update in
    // this same frame.
    LevelSelectScreen::Instance()->Update(dt);
    OptionsMenu::Instance()->Update(dt);
    ControlsMenu::Instance()->Update(dt);
    CreditsMenu::Instance()->Update(dt);
    ConfirmationScreen::Instance()->Update(dt);
    ParticleMgr::GetInstance()->Update(dt);
}

void GS_MainMenu_Draw()
{
    MainMenu::Instance()->Draw();
    LevelSelectScreen::Instance()->Draw();
    OptionsMenu::Instance()->Draw();
    ControlsMenu::Instance()->Draw();
    CreditsMenu::Instance()->Draw();
    ConfirmationScreen::Instance()->Draw();
    DrawMenuCursor();
    ParticleMgr::GetInstance()->Draw();
}

void GS_MainMenu_Free()
{
    // Removes all particle systems, so Init has to start the menu's two afresh next time.
    ParticleMgr::GetInstance()->destroyAllParticleSystem();
    FreeMenuScreens();
}
} // namespace ZENDAR
