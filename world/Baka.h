// The guide character: the one AI of the game, which follows the player, idles, talks and plays its scripts.
#pragma once

#include "world/AI.h"

namespace ZENDAR
{

class Baka : public AI
{
public:
    // The class's reflection record, made once at start-up.
    static void RegisterMeta();
    static const std::string kClassName;

    // The single Baka; also the factory's creator for "Baka", so creating one hands out this object.
    static Baka& Instance();
    static GameObjInst* Create();

    void Update(double* dt) override;
    // The object's own class name: it is built as an AI and then renamed.
    const std::string& GetClassName() const override { return m_ClassName; }
    int GetTypeID() const override;
    void Init() override;
    void InitStates() override;

private:
    Baka();
};

} // namespace ZENDAR
