#pragma once

#include "engine/core/scene_object.h"
#include "engine/feedback/feedback_call.h"
#include "engine/feedback/feedback_sequence.h"
#include "engine/feedback/feedback_set_active.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/kit/screen.h"

namespace Zarvo::Testing {

class ProbeScreen final : public UI::Screen<ProbeScreen> {};

// A screen as the interface scene builds one: child 0 is the content root (canvas and scaler) with
// one panel; the show feedback activates the content root and the hide feedback deactivates it,
// each also counting its plays.
struct ProbeScreenParts {
  ProbeScreen* m_Screen = nullptr;
  Engine::SceneObject* m_Content = nullptr;
  Engine::UI::Image* m_Panel = nullptr;
  int m_Shows = 0;
  int m_Hides = 0;

  static Engine::FeedbackSequence& Feedback(Engine::SceneObject& _holder, Engine::SceneObject& _content, bool _show,
                                            int& _count) {
    auto& sequence = _holder.AddComponent<Engine::FeedbackSequence>();
    auto& set = sequence.AddStep<Engine::FeedbackSetActive>();
    set.m_TargetObject = &_content;
    set.m_StateOnPlay = _show ? Engine::FeedbackSetActive::State::Active : Engine::FeedbackSetActive::State::Inactive;
    sequence.AddStep<Engine::FeedbackCall>().m_Action = [&_count] { ++_count; };
    return sequence;
  }

  // The parts must stay where they are while the screen lives (the feedbacks count into them).
  void Build(Engine::SceneObject& _object,
             UI::Screen<ProbeScreen>::State _state = UI::Screen<ProbeScreen>::State::Hidden) {
    _object.SetActive(false);  // the screen is created when it is first activated, whole
    m_Content = &_object.CreateChild("Content");
    m_Content->AddComponent<Engine::UI::Canvas>();
    m_Content->AddComponent<Engine::UI::CanvasScaler>();
    Engine::SceneObject& panel = m_Content->CreateChild("Panel");
    panel.AddComponent<Engine::UI::RectTransform>().Place({0.5F, 0.5F}, {0.0F, 0.0F}, {400.0F, 400.0F});
    m_Panel = &panel.AddComponent<Engine::UI::Image>();
    Engine::FeedbackSequence& show = Feedback(_object.CreateChild("ShowFeedback"), *m_Content, true, m_Shows);
    Engine::FeedbackSequence& hide = Feedback(_object.CreateChild("HideFeedback"), *m_Content, false, m_Hides);
    m_Screen = &_object.AddComponent<ProbeScreen>();
    m_Screen->m_State = _state;
    m_Screen->m_ShowFeedback = &show;
    m_Screen->m_HideFeedback = &hide;
    _object.SetActive(true);
  }
};

}  // namespace Zarvo::Testing
