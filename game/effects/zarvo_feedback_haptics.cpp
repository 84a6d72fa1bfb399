/*
 * Translates the step's haptic type into an engine impulse and sends it to the haptics of the
 * step's world, after the player's setting and the step's own switch have been checked.
 */
#include "game/effects/zarvo_feedback_haptics.h"

#include "engine/core/world.h"
#include "engine/haptics/haptics.h"
#include "game/data/player_data.h"
#include "game/effects/haptic_settings.h"

namespace Zarvo::Feedbacks {

namespace {
Engine::Haptics::Impulse ImpulseOf(ZarvoFeedbackHaptics::HapticTypes _type) {
  using T = ZarvoFeedbackHaptics::HapticTypes;
  using I = Engine::Haptics::Impulse;
  switch (_type) {
    case T::Warning: return I::Warning;
    case T::Success: return I::Success;
    case T::Fail: return I::Failure;
    case T::Light: return I::Light;
    case T::Medium: return I::Medium;
    case T::Heavy: return I::Heavy;
    // Selection has no case of its own and lands here, as would any number outside the
    // enumeration.
    default: return I::Selection;
  }
}
}  // namespace

void ZarvoFeedbackHaptics::PlayHapticSound() {
  // The editor's audible preview; nothing is played on a device, so only its lookup remains.
  if (const UI::HapticSettings* settings = UI::HapticSettings::Instance(); settings && settings->m_EditorSoundActive)
    (void)settings->PreviewClip(ImpulseOf(HapticType));
}

void ZarvoFeedbackHaptics::OnPlay(const glm::vec3& /*_position*/, float /*_intensity*/) {
  const Data::PlayerData* data = Data::PlayerData::Instance();
  // Without player data there is no setting to obey, so only the step's own switch decides.
  if ((data != nullptr && !data->m_Data.m_Settings.m_IsHapticOn) || !m_Active) return;
  PlayHapticSound();
  Engine::Haptics::Of(GetWorld()).Play(ImpulseOf(HapticType));
}

}  // namespace Zarvo::Feedbacks
