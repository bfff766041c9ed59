/*
 * Turns the interactable under the crosshair and the state of the mouse buttons into rings, words
 * and a refusal sign. The prompt step first clears the white rings and the can-use flags, then
 * sets them again from the abilities of player and target, and only then reads the buttons,
 * because those flags decide whether a held button glows or is refused. Much of the state between
 * frames lives in the images' alphas: what applies is set to 1, and what no longer does fades a
 * little each frame.
 */
#include "flow/hud/HUD.h"

#include "engine/Application.h"
#include "engine/AudioMgr.h"
#include "engine/InputState.h"
#include "engine/UIElement.h"
#include "flow/hud/Crosshair.h"
#include "world/GameObjMgr.h"
#include "world/Interactable.h"
#include "world/Player.h"

namespace ZENDAR
{
namespace
{
// Equal to the crosshair's full size, so the rings frame it at rest; change the two together.
const glm::vec2 kRingScale(0.1225f, 0.1633f);
const glm::vec2 kLabelScale(0.1625f, 0.2233f);
constexpr float kDepth = 0.1f;

bool FromIconLevels()
{
    return GameObjMgr::Instance().m_CurrentLevel >= kFirstLevelWithIcons;
}

void SetAlpha(UIBase& image, float alpha)
{
    if (image.m_element)
        image.m_element->m_alpha = alpha;
}

// Lowers an image's alpha by rate x dt, never below 0.
void FadeOut(UIBase& image, float rate, float dt)
{
    if (image.m_element == nullptr)
        return;
    float& alpha = image.m_element->m_alpha;
    if (alpha > 0.0f)
        alpha -= rate * dt;
    // A step can overshoot: alpha 0.1 at rate 2 with a dt of 0.1 gives -0.1, which becomes 0.
    if (alpha < 0.0f)
        alpha = 0.0f;
}
} // namespace

HUD* HUD::s_Instance = nullptr;

HUD* HUD::Instance()
{
    if (s_Instance == nullptr)
        s_Instance = new HUD();
    return s_Instance;
}

void HUD::DeleteInstance()
{
    delete s_Instance;
    // Without this reset, Exists would still report a HUD and Instance would hand out the deleted
    // one.
    s_Instance = nullptr;
}

bool HUD::Exists()
{
    return s_Instance != nullptr;
}

HUD::HUD()
{
    const glm::vec3 centre(0.0f, 0.0f, kDepth);
    m_cross.Init(centre, kRingScale, 1.0f, 1.0f, "TEX_CROSS");
    m_leftGlow.Init(centre, kRingScale, 1.0f, 1.0f, "TEX_LEFTOUTER_GLOW");
    m_leftGray.Init(centre, kRingScale, 1.0f, 1.0f, "TEX_LEFTOUTER_GRAY");
    m_leftWhite.Init(centre, kRingScale, 1.0f, 1.0f, "TEX_LEFTOUTER_WHITE");
    m_rightGlow.Init(centre, kRingScale, 1.0f, 1.0f, "TEX_RIGHTOUTER_GLOW");
    m_rightGray.Init(centre, kRingScale, 1.0f, 1.0f, "TEX_RIGHTOUTER_GRAY");
    m_rightWhite.Init(centre, kRingScale, 1.0f, 1.0f, "TEX_RIGHTOUTER_WHITE");
    m_give.Init(glm::vec3(0.008f, -0.01f, kDepth), kLabelScale, 1.0f, 1.0f, "TEX_LTEXT_GIVE");
    m_extract.Init(glm::vec3(0.008f, -0.01f, kDepth), kLabelScale, 1.0f, 1.0f, "TEX_LTEXT_EXTRACT");
    m_cycle.Init(glm::vec3(-0.008f, 0.01f, kDepth), kLabelScale, 1.0f, 1.0f, "TEX_RTEXT_CYCLE");
    m_tooFar.Init(centre, kRingScale, 1.0f, 1.0f, "TEX_TOOFAR");
    // The words and the sign start invisible, so none of them flashes up before its rule first
    // applies.
    for (UIBase* label : {&m_give, &m_extract, &m_cycle, &m_tooFar})
        SetAlpha(*label, 0.0f);
}

HUD::~HUD()
{
    for (UIBase* image : {&m_leftGlow, &m_leftGray, &m_leftWhite, &m_rightGlow, &m_rightGray, &m_rightWhite, &m_give,
                          &m_extract, &m_cycle, &m_cross, &m_tooFar})
        image->Free();
}

void HUD::Update(double* dt)
{
    // Leaving here also freezes the fades and keeps the can-use flags as the last update set them.
    if (Application::Instance().m_IsJournalOpen)
        return;
    UpdatePrompts(dt ? static_cast<float>(*dt) : 0.0f, Player::PickInteractable());
}

void HUD::UpdatePrompts(float dt, Interactable* target)
{
    m_leftWhite.Hide();
    m_rightWhite.Hide();
    m_canUseLeft = m_canUseRight = false;

    // Fading comes before the raises below, so a word that applies ends the frame at exactly 1.
    // Afterwards rate 2 clears it in half a second, rate 1 in a full second.
    FadeOut(m_extract, 2.0f, dt);
    FadeOut(m_give, 2.0f, dt);
    FadeOut(m_cycle, 1.0f, dt);

    Player& player = Player::Instance();
    if (target && player.InReach(target))
    {
        if (player.m_ActiveAbilities != 0)
        {
            // Giving needs masks without a common bit: a player's 010 against a target's 110
            // leaves 010 and is refused, while against 100 it leaves 0 and is offered.
            if ((target->m_ActiveAbilities & player.m_ActiveAbilities) == 0)
            {
                m_leftWhite.Show();
                SetAlpha(m_give, 1.0f);
                m_canUseLeft = true;
            }
        }
        else if (target->GetCurrentAbility() != 0)
        {
            m_leftWhite.Show();
            SetAlpha(m_extract, 1.0f);
            m_canUseLeft = true;
        }
        // Tested apart from give and extract, so both rings can be white at once.
        if (target->CountAbilities() >= 2)
        {
            m_rightWhite.Show();
            SetAlpha(m_cycle, 1.0f);
            m_canUseRight = true;
        }
    }

    const InputState& input = InputState::Instance();
    if (input.m_LeftButton)
        HoldButton(m_leftGlow, m_canUseLeft, "TEX_LEFTOUTER_GLOW", "TEX_LEFTOUTER_GLOWR");
    else
        FadeOut(m_leftGlow, 1.0f, dt);
    if (input.m_RightButton)
        HoldButton(m_rightGlow, m_canUseRight, "TEX_RIGHTOUTER_GLOW", "TEX_RIGHTOUTER_GLOWR");
    else
        FadeOut(m_rightGlow, 1.0f, dt);

    // Raised to full by a refused button above and lowered here in the same frame, so it stays just under full
    // while the button is held and is gone half a second after.
    FadeOut(m_tooFar, 2.0f, dt);

    for (UIBase* image : {&m_give, &m_extract, &m_cycle, &m_leftGray, &m_leftWhite, &m_rightGray, &m_rightWhite,
                          &m_leftGlow, &m_rightGlow})
        image->Update(dt);
    if (FromIconLevels())
    {
        m_cross.Update(dt);
        m_tooFar.Update(dt);
    }
}

void HUD::HoldButton(UIBase& glow, bool canUse, const char* texture, const char* refusedTexture)
{
    // Set on each held frame; after the release the glow fades with the texture chosen last.
    SetAlpha(glow, 1.0f);
    if (canUse)
    {
        glow.SetTexture(texture);
        return;
    }
    glow.SetTexture(refusedTexture);
    SetAlpha(m_tooFar, 1.0f);
    // The error sound explains nothing unless the player can see why: only where the too-far sign is drawn, and
    // only while the HUD itself is.
    if (!m_IsCrosshairShown || !FromIconLevels())
        return;
    AudioMgr* audio = AudioMgr::GetInstance();
    // This runs every frame while a refused button is held, so without the test the sound would be
    // started again each time.
    if (!audio->IsPlaying("SFX_ERROR"))
        audio->Play("SFX_ERROR", 0);
}

void HUD::Draw()
{
    if (!m_IsCrosshairShown)
        return;
    for (UIBase* image : {&m_give, &m_extract, &m_cycle, &m_leftGray, &m_leftWhite, &m_rightGray, &m_rightWhite})
        image->Draw();
    Crosshair::Instance().Draw();
    m_rightGlow.Draw();
    m_leftGlow.Draw();
    if (FromIconLevels())
    {
        m_cross.Draw();
        m_tooFar.Draw();
    }
}
} // namespace ZENDAR
