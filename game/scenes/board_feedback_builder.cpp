/*
 * Gives a board slot two feedback sequences, each on its own child object, and stores them in the
 * slot for later play. Both scale the slot's placement container through one shared helper; the
 * merge sequence also spawns sparks and plays a sound. The spark colour is chosen when a burst
 * spawns, from the gear the slot holds at that moment.
 */
#include "game/scenes/board_feedback_builder.h"

#include <memory>

#include "engine/audio/sound_bank.h"
#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/feedback/feedback_sequence.h"
#include "game/effects/spark_burst.h"
#include "game/effects/zarvo_feedback_instantiate_object.h"
#include "game/effects/zarvo_feedback_scale.h"
#include "game/effects/zarvo_feedback_sound.h"
#include "game/gearboard/base_grid_slot.h"
#include "game/gearboard/gear.h"

namespace Zarvo::Game {

namespace {

// A scale of the slot's placement (the gear in it) from _peak back to 1 over _seconds.
void AddScale(Engine::FeedbackSequence& _sequence, Engine::SceneObject& _target, float _peak, float _seconds,
              bool _punch) {
  // The curve's 0 stands for scale 1 and its 1 for _peak. The merge punch with peak 1.35 over 0.3
  // seconds is thus largest about 0.09 seconds in and ends at the normal size.
  auto& scale = _sequence.AddStep<Feedbacks::ZarvoFeedbackScale>();
  scale.AnimateScaleTarget = &_target;
  scale.AnimateScaleDuration = _seconds;
  scale.AnimateZ = false;
  scale.RemapCurveZero = 1.0F;
  scale.RemapCurveOne = _peak;
  // A punch swells, then settles; a settle starts large.
  scale.AnimateScaleX = _punch ? Engine::KeyedCurve::Through({{0.0F, 0.0F}, {0.3F, 1.0F}, {1.0F, 0.0F}})
                               : Engine::KeyedCurve::Through({{0.0F, 1.0F}, {1.0F, 0.0F}});
  scale.AnimateScaleY = scale.AnimateScaleX;
  scale.AnimateScaleZ = scale.AnimateScaleX;
}

}  // namespace

void BoardFeedbackBuilder::BuildSlotFeedbacks(BaseGridSlot& _slot) {
  Engine::SceneObject* placement = _slot.m_PlacementContainer.Get();
  // Without a placement there is nothing to scale, so the slot's feedback fields stay as they
  // were.
  if (placement == nullptr) return;
  Engine::SceneObject& object = _slot.GetObject();

  auto& place = object.CreateChild("PlaceFeedbacks").AddComponent<Engine::FeedbackSequence>();
  AddScale(place, *placement, 1.12F, 0.18F, false);
  _slot.m_PlaceFeedbacks = &place;

  auto& merge = object.CreateChild("MergeFeedbacks").AddComponent<Engine::FeedbackSequence>();
  AddScale(merge, *placement, 1.35F, 0.3F, true);
  auto& sparks = merge.AddStep<Feedbacks::ZarvoFeedbackInstantiateObject>();
  sparks.ObjectToInstantiate = std::make_shared<Engine::Template>(
      "MergeSparks", [](Engine::SceneObject& _root) { _root.AddComponent<SparkBurst>(); });
  // The burst appears at the placement but belongs to the slot's object, not to the placement
  // whose scale the same sequence is changing.
  sparks.m_Parent = &object;
  sparks.PositionMode = Feedbacks::ZarvoFeedbackInstantiateObject::PositionModes::Transform;
  sparks.TargetTransform = placement;
  Engine::Ref<BaseGridSlot> slot(&_slot);
  // Holds a Ref, not a raw pointer, and tests slot, gear and burst before use; with one missing
  // the burst keeps its own colour. The mix moves a channel of 0.5 to 0.7.
  sparks.OnSpawn.Connect(&_slot, [slot](Engine::SceneObject* _spawned) {
    const BaseGridSlot* owner = slot.Get();
    const Gear* gear = owner != nullptr ? owner->m_PlacedGear.Get() : nullptr;
    SparkBurst* burst = _spawned != nullptr ? _spawned->GetComponent<SparkBurst>() : nullptr;
    // Lighter than the gear, so the sparks show against it.
    if (gear != nullptr && burst != nullptr) burst->m_Color = glm::mix(gear->m_Color, glm::vec4(1.0F), 0.4F);
  });
  auto& sound = merge.AddStep<Feedbacks::ZarvoFeedbackSound>();
  sound.Sfx = Engine::SoundBank::Of(object.GetWorld()).Get("merge");
  _slot.m_MergeFeedbacks = &merge;
}

}  // namespace Zarvo::Game
