// A small level for the trigger tests: the condition and outcome creators registered, triggers, props and
// interactables listed in the object manager as the layout would list them, each a unit-cube model placed by centre
// and size, and the player standing still on a box of its own. Everything goes again after each test.
#pragma once

#include "unit/world/GeometryFixtures.h"

#include "engine/Application.h"
#include "engine/Model.h"
#include "flow/triggers/TriggerFactory.h"
#include "world/ContactResponse.h"
#include "world/GFXComponent.h"
#include "world/GameObjMgr.h"
#include "world/Interactable.h"
#include "world/ObjectFactory.h"
#include "world/PHYComponent.h"
#include "world/Player.h"
#include "world/Prop.h"
#include "world/RegisterObjectCreators.h"
#include "world/Trigger.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace triggertest
{
using namespace ZENDAR;

class TriggerLevel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TriggerFactory::RegisterAll();
        RegisterObjectCreators();
        m_Cube = geomtest::CubeModel();
        GameObjMgr& level = GameObjMgr::Instance();
        level.DeleteAll();
        level.m_IsLevelStarted = false;
        Application::m_EditorMode = false;
        PlacePlayer(glm::vec3(0.0f, 50.0f, 0.0f));
    }

    void TearDown() override
    {
        GameObjMgr& level = GameObjMgr::Instance();
        level.DeleteAll();
        level.m_IsLevelStarted = false;
        Application::m_EditorMode = false;
        Player& player = Player::Instance();
        player.m_GFXComponent->m_Model = nullptr;
        player.m_HasCheckpoint = player.m_IsFalling = player.m_IsDying = player.m_IsJustDying = false;
        player.m_PHYComponent->Reset();
    }

    // An object of the class listed under its name, its box `size` wide around `centre`.
    template <typename T>
    T* Add(const std::string& className, const std::string& name, const glm::vec3& centre,
           const glm::vec3& size = glm::vec3(1.0f))
    {
        GameObjInst* object = ObjectFactory::Instance().Create(className);
        object->m_GoInstID = name;
        object->m_IsAlive = true;
        object->m_GFXComponent->m_Model = m_Cube.get();
        object->m_ScaleVec = size;
        object->m_PHYComponent->m_Position = centre;
        RefitBodyVolumes(object);
        GameObjMgr::Instance().AddObject(className, object);
        return static_cast<T*>(object);
    }

    Trigger* AddTrigger(const std::string& name, const glm::vec3& centre, const glm::vec3& size = glm::vec3(1.0f))
    {
        return Add<Trigger>("Trigger", name, centre, size);
    }
    Prop* AddProp(const std::string& name, const glm::vec3& centre, const glm::vec3& size = glm::vec3(1.0f))
    {
        return Add<Prop>("Prop", name, centre, size);
    }
    Interactable* AddInteractable(const std::string& name, const glm::vec3& centre,
                                  const glm::vec3& size = glm::vec3(1.0f))
    {
        return Add<Interactable>("Interactable", name, centre, size);
    }

    // The player still, its 0.5 x 1 x 0.5 box fitted around the position.
    void PlacePlayer(const glm::vec3& position)
    {
        Player& player = Player::Instance();
        player.m_GFXComponent->m_Model = m_Cube.get();
        player.m_ScaleVec = glm::vec3(0.5f, 1.0f, 0.5f);
        player.m_RotVec = glm::vec3(0.0f);
        player.m_PHYComponent->Reset();
        player.m_PHYComponent->m_Position = position;
        RefitBodyVolumes(&player);
    }

    // What the call printed.
    static std::string Output(const std::function<void()>& call)
    {
        testing::internal::CaptureStdout();
        call();
        return testing::internal::GetCapturedStdout();
    }

    std::unique_ptr<Model> m_Cube;
};

} // namespace triggertest
