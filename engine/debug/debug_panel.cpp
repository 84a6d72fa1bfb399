/*
 * Draws the testers' option window with Dear ImGui on the game's SDL renderer and decides which
 * input events the game must not see. DrawNative starts the backends on demand, lays out the
 * options and stores the window's rectangle; HandleSdlEvent later tests presses against that
 * rectangle. Edits go through the registry, which can refuse them. The panel has its own ImGui
 * context, so methods that use it switch to it and put the previous one back before returning.
 */
#include "engine/debug/debug_panel.h"

#include <SDL2/SDL.h>
#include <imgui.h>

#include <array>
#include <cstring>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/debug/option_registry.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer.h"
#include "imgui_impl_sdl.h"
#include "imgui_impl_sdlrenderer.h"

namespace Engine {

DebugPanel& DebugPanel::Of(World& _world) {
  if (auto* panel = _world.GetService<DebugPanel>()) return *panel;
  return _world.AddService<DebugPanel>(_world);
}

DebugPanel::DebugPanel(World& _world) : m_World(&_world), m_Host(&Renderer::Of(_world)) {
  m_Host->AddNativeOverlay(*this);
}

// Leaves the renderer's overlay list before the context is freed. m_Host is null if the renderer
// went first, and then there is nothing to leave.
DebugPanel::~DebugPanel() {
  if (m_Host != nullptr) m_Host->RemoveNativeOverlay(*this);
  Shutdown();
}

bool DebugPanel::Start(SDL_Renderer* _renderer) {
  SDL_Window* window = SDL_RenderGetWindow(_renderer);
  if (window == nullptr) return false;
  ImGuiContext* previous = ImGui::GetCurrentContext();
  m_Context = ImGui::CreateContext();
  // CreateContext keeps an already current context current, so the new one must be selected before
  // it is set up.
  ImGui::SetCurrentContext(m_Context);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // no layout file next to wherever the game was started
  io.LogFilename = nullptr;
  ImGui::StyleColorsDark();
  ImGui::GetStyle().WindowRounding = 6.0F;
  ImGui::GetStyle().FrameRounding = 4.0F;
  const bool started = ImGui_ImplSDL2_InitForSDLRenderer(window) && ImGui_ImplSDLRenderer_Init(_renderer);
  if (!started) {
    Log::Warning("Debug panel: the overlay could not start on this renderer");
    ImGui::DestroyContext(m_Context);
    m_Context = nullptr;
    ImGui::SetCurrentContext(previous);
    return false;
  }
  // Written only on success, so m_Renderer and m_Context are either both set or both null.
  // DrawNative relies on this when it compares renderers.
  m_Renderer = _renderer;
  ImGui::SetCurrentContext(previous);
  return true;
}

void DebugPanel::Shutdown() {
  if (m_Context == nullptr) return;
  ImGuiContext* previous = ImGui::GetCurrentContext();
  // The backends keep their data in the current context, so it must be selected before they shut
  // down, and destroyed only after them.
  ImGui::SetCurrentContext(m_Context);
  ImGui_ImplSDLRenderer_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext(m_Context);
  // If the panel's own context was the current one, previous now points to freed memory, so null
  // is restored instead.
  ImGui::SetCurrentContext(previous == m_Context ? nullptr : previous);
  m_Context = nullptr;
  m_Renderer = nullptr;
  // The release of a press in progress may not reach a closed panel, so the press is forgotten
  // here.
  m_PressOnPanel = false;
}

// The right and bottom edges are outside: a panel at x 8 with width 330 holds 8 up to, but not
// including, 338. Before the first draw the width is zero and no point is inside.
bool DebugPanel::Contains(const glm::vec2& _p) const {
  return m_Rect.z > 0.0F && _p.x >= m_Rect.x && _p.y >= m_Rect.y && _p.x < m_Rect.x + m_Rect.z &&
         _p.y < m_Rect.y + m_Rect.w;
}

// While the panel is visible ImGui is shown every event, including those the game also gets. Who
// owns a drag is settled by where it began: one begun in the game stays with the game even when it
// crosses the panel.
bool DebugPanel::HandleSdlEvent(const SDL_Event& _event) {
  if (m_Context == nullptr || !m_Visible) return false;
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(m_Context);
  ImGui_ImplSDL2_ProcessEvent(&_event);
  const ImGuiIO& io = ImGui::GetIO();
  // ImGui updates these flags in NewFrame, so they reflect the last drawn frame.
  const bool typing = io.WantCaptureKeyboard || io.WantTextInput;
  ImGui::SetCurrentContext(previous);

  glm::ivec2 windowSize{0};
  if (SDL_Window* window = SDL_RenderGetWindow(m_Renderer)) SDL_GetWindowSize(window, &windowSize.x, &windowSize.y);
  const glm::vec2 size(windowSize);
  switch (_event.type) {
    case SDL_MOUSEBUTTONDOWN:
      m_PressOnPanel = Contains({static_cast<float>(_event.button.x), static_cast<float>(_event.button.y)});
      return m_PressOnPanel;
    case SDL_FINGERDOWN:
      // SDL gives finger positions as fractions of the window, so 0.5 in a window 800 wide becomes
      // 400.
      m_PressOnPanel = Contains(glm::vec2(_event.tfinger.x, _event.tfinger.y) * size);
      return m_PressOnPanel;
    case SDL_MOUSEMOTION:
    case SDL_FINGERMOTION:
      return m_PressOnPanel;
    case SDL_MOUSEBUTTONUP:
    case SDL_FINGERUP: {
      const bool taken = m_PressOnPanel;
      m_PressOnPanel = false;
      return taken;
    }
    case SDL_MOUSEWHEEL: {
      int x = 0;
      int y = 0;
      // A wheel event's x and y are scroll amounts, so the pointer position is asked for
      // separately.
      SDL_GetMouseState(&x, &y);
      return Contains({static_cast<float>(x), static_cast<float>(y)});
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
      return typing;
    default:
      return false;
  }
}

void DebugPanel::DrawNative(RenderDevice& _device) {
  if (!m_Visible) return;
  SDL_Renderer* renderer = _device.GetSdlRenderer();
  if (renderer == nullptr) return;
  // The backends are bound to one renderer, so a new one needs a full restart. On the first draw
  // Shutdown has nothing to do.
  if (renderer != m_Renderer) {
    Shutdown();
    if (!Start(renderer)) return;
  }
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(m_Context);
  ImGui_ImplSDLRenderer_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  // Applies only to a window without a remembered place; no layout file is kept, so each new
  // context begins here and later moves are respected.
  ImGui::SetNextWindowPos({8.0F, 8.0F}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize({330.0F, 470.0F}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowBgAlpha(0.94F);
  // Begin returns false for a collapsed window, yet End must still be called. The rectangle is
  // read in between, while this window is current, and then covers just the title bar.
  if (ImGui::Begin("Options")) DrawOptions(OptionRegistry::Of(*m_World));
  const ImVec2 pos = ImGui::GetWindowPos();
  const ImVec2 extent = ImGui::GetWindowSize();
  m_Rect = {pos.x, pos.y, extent.x, extent.y};
  ImGui::End();
  ImGui::Render();
  ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
  ImGui::SetCurrentContext(previous);
}

namespace {

void SetOrWarn(const OptionRegistry& _registry, const std::string& _name, const Option::Value& _value) {
  std::string error;
  if (!_registry.Set(_name, _value, error)) Log::Warning("Debug panel: " + error);
}

}  // namespace

void DebugPanel::DrawOptions(OptionRegistry& _registry) {
  // A negative width leaves that many pixels to the right of each field for its label.
  ImGui::PushItemWidth(-150.0F);
  for (const auto& set : _registry.Sets()) {
    // Titles are unique in the registry, so equal labels in two containers still get different
    // ImGui ids.
    ImGui::PushID(set->m_Title.c_str());
    std::vector<std::string> categories;
    // Keeps categories in order of first appearance: options in A, B, A and an action in C give A,
    // B, C.
    const auto note = [&](const std::string& _category) {
      for (const std::string& seen : categories)
        if (seen == _category) return;
      categories.push_back(_category);
    };
    for (const Option& option : set->m_Options) note(option.m_Category);
    for (const OptionAction& action : set->m_Actions) note(action.m_Category);

    for (const std::string& category : categories) {
      if (!ImGui::CollapsingHeader(category.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
      for (const Option& option : set->m_Options) {
        if (option.m_Category != category || !option.m_Get) continue;
        // Read anew each frame, so a refused number gives way to the stored one. The getter must
        // return the alternative that matches m_Type, or std::get throws.
        const Option::Value value = option.m_Get();
        const char* label = option.m_Name.c_str();
        switch (option.m_Type) {
          case Option::Type::Bool: {
            bool on = std::get<bool>(value);
            if (ImGui::Checkbox(label, &on)) SetOrWarn(_registry, option.m_Name, on);
            break;
          }
          case Option::Type::Int:
          case Option::Type::UInt32: {
            std::int64_t number = std::get<std::int64_t>(value);
            // Whole-number options cut the step's fraction, so 2.5 steps by 2; without a step it
            // is 1.
            const std::int64_t step = option.m_Step > 0.0 ? static_cast<std::int64_t>(option.m_Step) : 1;
            if (ImGui::InputScalar(label, ImGuiDataType_S64, &number, &step, &step, "%lld",
                                   ImGuiInputTextFlags_EnterReturnsTrue))
              SetOrWarn(_registry, option.m_Name, number);
            break;
          }
          case Option::Type::Float: {
            double number = std::get<double>(value);
            // The larger step is ten times the normal one: the default 0.1 gives 1.0.
            const double step = option.m_Step > 0.0 ? option.m_Step : 0.1;
            if (ImGui::InputDouble(label, &number, step, step * 10.0, "%.3f", ImGuiInputTextFlags_EnterReturnsTrue))
              SetOrWarn(_registry, option.m_Name, number);
            break;
          }
          case Option::Type::Text: {
            std::string& edit = m_TextEdits[option.m_Name];
            // Holds 63 characters; the zeroed last byte, which strncpy never reaches, ends a
            // longer text.
            std::array<char, 64> buffer{};
            const std::string& shown = edit.empty() ? std::get<std::string>(value) : edit;
            std::strncpy(buffer.data(), shown.c_str(), buffer.size() - 1);
            if (ImGui::InputText(label, buffer.data(), buffer.size(), ImGuiInputTextFlags_EnterReturnsTrue)) {
              SetOrWarn(_registry, option.m_Name, std::string(buffer.data()));
              edit.clear();  // show the stored value again: a refused colour goes back
            } else {
              // Unconfirmed text is kept between frames only while the field is active; leaving
              // the field without Enter drops it and shows the stored value.
              edit = ImGui::IsItemActive() ? std::string(buffer.data()) : std::string();
            }
            break;
          }
        }
      }
      for (const OptionAction& action : set->m_Actions)
        if (action.m_Category == category && ImGui::Button(action.m_Name.c_str())) _registry.Run(action.m_Name);
    }
    ImGui::PopID();
  }
  ImGui::PopItemWidth();
}

}  // namespace Engine
