#include "world/Baka.h"

#include "reflection/TypeID.h"

namespace ZENDAR
{

const std::string Baka::kClassName = "Baka";

Baka& Baka::Instance()
{
    static Baka baka;
    return baka;
}

GameObjInst* Baka::Create()
{
    return &Instance();
}

Baka::Baka()
{
    m_ClassName = kClassName;
    m_GoInstID = kClassName;
    Init();
}

void Baka::Update(double* dt)
{
    AI::Update(dt);
}

int Baka::GetTypeID() const
{
    return TypeID<Baka>;
}

void Baka::Init() {}

void Baka::InitStates() {}

} // namespace ZENDAR
