/*
 * Builds a small gear picture, or a plain disc, inside an interface container. Build clears old
 * content, measures the container and adds teeth, disc and level text under one badge object.
 * Every size is a fraction of the measured side, so the parts keep their proportions.
 */
#include "game/kit/gear_badge.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/effects/rotate.h"
#include "game/kit/palette.h"

namespace Zarvo::UI {

namespace {

constexpr int kTeeth = 8;
constexpr float kPi = 3.14159265F;

float ContainerSide(const Engine::SceneObject& _container) {
  const auto* rect = _container.GetComponent<Engine::UI::RectTransform>();
  const glm::vec2 size = rect != nullptr ? rect->m_SizeDelta : glm::vec2(0.0F);
  // The smaller side keeps the badge square inside the container: 120 by 80 gives 80. Without a
  // rect or a positive size, 100 is used.
  const float side = std::min(size.x, size.y);
  return side > 0.0F ? side : 100.0F;
}

Engine::UI::Image& Shape(Engine::SceneObject& _object, Engine::UI::Image::Shape _shape, const glm::vec4& _color) {
  auto& image = _object.AddComponent<Engine::UI::Image>();
  image.m_Shape = _shape;
  image.SetColor(_color);
  // The picture takes no pointer hits, so it does not block a control behind it.
  image.m_RaycastTarget = false;
  return image;
}

}  // namespace

void GearBadge::Clear(Engine::SceneObject& _container, bool _firstOnly) {
  // Destruction waits for the end of the frame: a child already on its way out is not counted.
  for (std::size_t i = 0; i < _container.GetChildCount(); ++i) {
    Engine::SceneObject& child = _container.GetChild(i);
    if (child.IsPendingDestroy()) continue;
    child.Destroy();
    // Reached only after a live child was destroyed, so children already pending do not use up the
    // single removal.
    if (_firstOnly) return;
  }
}

Engine::SceneObject* GearBadge::Build(Engine::SceneObject& _container, const glm::vec4& _color, int _level,
                                      bool _teeth, const Options& _options) {
  // Has to run before the new badge is created, or it could destroy that one.
  Clear(_container, _options.m_FirstOnly);
  const float side = ContainerSide(_container) * _options.m_Fill;

  Engine::SceneObject& badge = _container.CreateChild("Preview" + _options.m_NameSuffix);
  badge.AddComponent<Engine::UI::RectTransform>().Place({0.5F, 0.5F}, {0.0F, 0.0F}, glm::vec2(side));
  if (_teeth) {
    Engine::SceneObject& teeth = badge.CreateChild("Teeth");
    teeth.AddComponent<Engine::UI::RectTransform>().Stretch();
    const float tooth = 0.22F * side;
    // Puts the outer edge of the teeth on the badge's edge: for side 100 a tooth is 22, the radius
    // 39, and 39 + 11 = 50.
    const float radius = 0.5F * side - 0.5F * tooth;
    for (int i = 0; i < kTeeth; ++i) {
      // Eight teeth stand 45 degrees apart. With sine for x and cosine for y, tooth 0 is at the
      // top and tooth 2, at 90 degrees, on the right.
      const float angle = 2.0F * kPi * static_cast<float>(i) / static_cast<float>(kTeeth);
      Engine::SceneObject& object = teeth.CreateChild("Tooth");
      object.AddComponent<Engine::UI::RectTransform>().Place(
          {0.5F, 0.5F}, {radius * std::sin(angle), radius * std::cos(angle)}, glm::vec2(tooth));
      // Turns each tooth to point outwards. The sign is negative because the angle runs clockwise
      // while positive z rotation runs counterclockwise; the factor converts radians to degrees.
      object.GetTransform().SetLocalEulerAngles({0.0F, 0.0F, -angle * 180.0F / kPi});
      Shape(object, Engine::UI::Image::Shape::Box, _color).m_CornerRadius = 0.2F * tooth;
    }
    // Only the teeth object rotates. The disc and label are its siblings, so the number stays
    // upright.
    if (_options.m_TurnSpeed != 0.0F) teeth.AddComponent<Game::Rotate>().eulerAngles = {0.0F, 0.0F, _options.m_TurnSpeed};
  }

  // A shape is a plain disc, as big as a gear with its teeth.
  Engine::SceneObject& disc = badge.CreateChild("Disc");
  // For side 100 the inset of 14 leaves a disc of radius 36. The teeth begin at 28, so they
  // overlap it without a gap.
  disc.AddComponent<Engine::UI::RectTransform>().Stretch(_teeth ? 0.14F * side : 0.0F);
  Shape(disc, Engine::UI::Image::Shape::Circle, _color);

  if (_options.m_LevelText) {
    Engine::SceneObject& label = badge.CreateChild("Level");
    label.AddComponent<Engine::UI::RectTransform>().Stretch();
    auto& text = label.AddComponent<Engine::UI::Text>();
    text.SetText(std::to_string(_level));
    text.SetFontSize(0.55F * side);
    text.m_Bold = true;
    text.SetColor(Palette::kBackground);
    text.m_RaycastTarget = false;
  }
  // The badge belongs to the container, and the next Clear may destroy it, so callers should not
  // keep the pointer beyond that.
  return &badge;
}

}  // namespace Zarvo::UI
