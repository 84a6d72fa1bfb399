#pragma once

#include <string>

#include "engine/camera/camera.h"
#include "engine/camera/camera_system.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/feedback/feedback_sequence.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "game/core/singleton_component.h"
#include "game/kit/screen_fit.h"

namespace Zarvo::UI {

// Finds the first active object with a tag in the loaded scenes.
Engine::SceneObject* FindWithTag(Engine::World& _world, const std::string& _tag);

// Base of every full-screen layer: a singleton of its concrete type with a two-valued visibility
// shown by its show and hide feedbacks. Child 0 of the screen's object is its content root, which
// carries the canvas scaler and holds everything the screen draws.
template <class T>
class Screen : public Core::Utilities::SingletonComponent<T> {
 public:
  enum class State { Shown = 0, Hidden = 1 };

  State m_State = State::Hidden;
  Engine::Ref<Engine::FeedbackSequence> m_ShowFeedback;
  Engine::Ref<Engine::FeedbackSequence> m_HideFeedback;

  virtual void Show() {
    if (m_State == State::Shown) return;
    m_State = State::Shown;
    if (Engine::FeedbackSequence* feedback = m_ShowFeedback.Get()) feedback->Play();
  }
  // Plays its feedback every time, also when already hidden.
  virtual void Hide() {
    m_State = State::Hidden;
    if (Engine::FeedbackSequence* feedback = m_HideFeedback.Get()) feedback->Play();
  }

  Engine::UI::Canvas* GetCanvas() const { return m_Canvas.Get(); }
  Engine::UI::CanvasScaler* GetCanvasScaler() const { return m_CanvasScaler.Get(); }
  Engine::SceneObject* GetContentRoot() const {
    const Engine::SceneObject& self = this->GetObject();
    return self.GetChildCount() > 0 ? &self.GetChild(0) : nullptr;
  }

 protected:
  void OnCreate() override {
    if (Engine::FeedbackSequence* feedback = m_ShowFeedback.Get()) feedback->Initialization();
    if (Engine::FeedbackSequence* feedback = m_HideFeedback.Get()) feedback->Initialization();
    this->SetInstance();
    Engine::SceneObject* content = GetContentRoot();
    if (content != nullptr) {
      content->SetActive(true);
      m_CanvasScaler = content->template GetComponent<Engine::UI::CanvasScaler>();
    }
    Engine::World& world = this->GetWorld();
    if (Engine::SceneObject* camera = FindWithTag(world, "UICamera")) m_UICamera = camera->GetComponent<Engine::Camera>();
    if (Engine::Camera* camera = m_UICamera.Get()) {
      m_Canvas = this->GetObject().template GetComponentInChildren<Engine::UI::Canvas>(true);
      if (Engine::UI::Canvas* canvas = m_Canvas.Get()) canvas->m_WorldCamera = camera;
    }
    if (Engine::UI::CanvasScaler* scaler = m_CanvasScaler.Get()) {
      const glm::vec2 pixels = Engine::CameraSystem::Of(world).GetScreenSize();
      scaler->m_MatchWidthOrHeight = ScreenFit::MatchValue(pixels, Engine::Renderer::Of(world).GetDpi());
    }
    if (content != nullptr) content->SetActive(false);
  }
  void OnEnable() override {}
  void OnStart() override {
    if (m_State == State::Hidden) Hide();
  }

 private:
  Engine::Ref<Engine::Camera> m_UICamera;
  Engine::Ref<Engine::UI::Canvas> m_Canvas;
  Engine::Ref<Engine::UI::CanvasScaler> m_CanvasScaler;
};

}  // namespace Zarvo::UI
