/*
 * Keeps a duel shape's level as a reference to a gear of its pack, so level and income are read
 * from that gear and no separate number can drift from it. SetShapeLevel swaps the gear and its
 * display copy together; Hit calls it with one level less, and Shoot fires as many bullets as the
 * level allows. The update hooks animate what it left behind: the frame update turns the ball and
 * fades the hit glow, and the physics step turns the copy.
 */
#include "game/duel/shape_duel.h"

#include <algorithm>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/gear_wheel.h"
#include "game/data/gear_pack_list.h"
#include "game/gearboard/gear_builder.h"
#include "game/gearboard/gear_packs.h"
#include "game/gearboard/gear_template.h"

namespace Zarvo::Game {

namespace {
constexpr float kCopySpinDegrees = 100.0F;  // per second, in the physics step
constexpr int kMinAngle = 20;
constexpr int kMaxAngle = 159;
const glm::vec3 kFlashColor{0.9F, 0.9F, 0.9F};

// About the object's own z axis.
void Spin(Engine::SceneObject& _object, float _degrees) {
  Engine::Transform& t = _object.GetTransform();
  // Multiplying on the right applies the turn in the object's own frame; with the factors swapped
  // it would turn about the parent's z axis.
  t.SetLocalRotation(t.GetLocalRotation() * glm::angleAxis(glm::radians(_degrees), glm::vec3(0.0F, 0.0F, 1.0F)));
}
}  // namespace

int Shape_Duel::GetLevel() const {
  const GearTemplate* gear = m_CurrentGear.Get();
  return gear != nullptr ? gear->GetLevel() : 0;
}

float Shape_Duel::GetBaseIncome() const {
  const GearTemplate* gear = m_CurrentGear.Get();
  return gear != nullptr ? gear->GetBaseIncome() : 0.0F;
}

bool Shape_Duel::IsLive() const { return IsAlive() && !GetObject().IsPendingDestroy() && m_CurrentGear; }

void Shape_Duel::SetShapeLevel(int _level) {
  // The old copy and both references go before any early return, so each failed exit below leaves
  // a shape of level 0 that IsLive rejects.
  if (Engine::SceneObject* copy = m_CurrentGearObject.Get()) copy->Destroy();
  m_CurrentGearObject.Reset();
  m_CurrentGear.Reset();
  if (_level <= 0) {
    GetObject().Destroy();
    return;
  }
  const int count = GearPacks::Count(m_GearPack.get());
  if (count <= 0) {
    Engine::Log::Error("A duel shape has no gear pack to show; it leaves the duel");
    GetObject().Destroy();
    return;
  }
  if (_level > count)
    Engine::Log::Warning("A duel shape of level " + std::to_string(_level) + " is shown as the pack's last gear");
  // Levels count from 1 and pack indices from 0: in a pack of 10 gears, level 3 takes index 2 and
  // level 12 takes index 9.
  GearTemplate* gear = GearPacks::TemplateAt(m_GearPack.get(), std::min(_level, count) - 1);
  Engine::SceneObject* container = m_ShapeContainer.Get();
  if (gear == nullptr || container == nullptr) {
    GetObject().Destroy();
    return;
  }
  Engine::SceneObject& copy = container->CreateChild(gear->GetName() + "(Display)");
  m_CopySpin = &GearBuilder::BuildDisplay(copy, *gear);
  m_CurrentGear = gear;
  m_CurrentGearObject = &copy;
}

void Shape_Duel::Hit() {
  if (!IsLive()) return;
  SetShapeLevel(GetLevel() - 1);
  // Set after the swap, so the glow falls on the new copy; after the last level there is no copy
  // left to light.
  m_FlashLeft = kHitFlashSeconds;
}

void Shape_Duel::Shoot(const Engine::Template& _bullet, const glm::vec3& _direction, float _force) {
  const int count = GetLevel();
  Engine::World& world = GetWorld();
  const glm::vec3 at = GetTransform().GetPosition();
  for (int i = 0; i < count; ++i) {
    const auto angle = static_cast<float>(Engine::Random::Range(kMinAngle, kMaxAngle + 1));
    // With _direction along +x, an angle of 90 sends the bullet along +y.
    const glm::vec3 heading = glm::angleAxis(glm::radians(angle), glm::vec3(0.0F, 0.0F, 1.0F)) * _direction;
    // One batch round the copy: the bullet comes to life where it is fired, already pushed.
    world.BeginSpawnBatch();
    Engine::SceneObject& bullet = _bullet.Instantiate(world);
    bullet.GetTransform().SetPosition(at);
    if (auto* body = bullet.GetComponent<Engine::RigidBody>()) body->AddImpulse(glm::vec2(heading) * _force);
    world.EndSpawnBatch();
  }
}

void Shape_Duel::OnUpdate() {
  if (Engine::SceneObject* ball = m_Ball.Get()) Spin(*ball, m_RotateSpeed * GetWorld().GetTime().DeltaTime());
  if (m_FlashLeft <= 0.0F) return;
  m_FlashLeft = std::max(0.0F, m_FlashLeft - GetWorld().GetTime().DeltaTime());
  // Falls from 1 to 0: with 0.06 of the 0.15 seconds left, glow is 0.4 and each colour channel
  // 0.36. The clamp above makes the last step write exactly 0, so no glow remains once the early
  // return takes over.
  const float glow = m_FlashLeft / kHitFlashSeconds;
  if (const Engine::SceneObject* copy = m_CurrentGearObject.Get())
    if (auto* wheel = copy->GetComponentInChildren<Engine::GearWheel>(true))
      wheel->m_EmissionColor = glm::vec4(kFlashColor * glow, 0.0F);
}

void Shape_Duel::OnFixedUpdate() {
  if (Engine::SceneObject* spin = m_CopySpin.Get()) Spin(*spin, kCopySpinDegrees * GetWorld().GetTime().DeltaTime());
}

}  // namespace Zarvo::Game
