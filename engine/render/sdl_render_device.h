#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/render_device.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace Engine {

// Draws through an SDL renderer (hardware, or the software one headless). The canvas is the
// letterboxed rectangle of the output with the set aspect, centred; text comes from SDL_ttf with
// the DejaVu Sans family found through fontconfig, and rendered lines are kept as textures while
// they are in use.
class SdlRenderDevice final : public RenderDevice {
 public:
  // _renderer stays owned by the caller and must outlive this device.
  SdlRenderDevice(SDL_Renderer& _renderer, glm::ivec2 _aspect);
  ~SdlRenderDevice() override;
  SdlRenderDevice(const SdlRenderDevice&) = delete;
  SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

  // Recomputes the letterbox from the renderer's output size (after a resize).
  void UpdateCanvas();
  // Top-left corner and size of the canvas in output pixels.
  glm::ivec2 GetCanvasOrigin() const { return m_Origin; }
  glm::ivec2 GetCanvasSize() const override { return m_Size; }
  bool HasFont() const { return !m_FontFiles[0].empty(); }

  void BeginFrame(const glm::vec4& _color) override;
  void Draw(const Painter& _frame) override;
  TextImage GetText(const std::string& _text, int _pixelSize, bool _bold) override;
  void EndFrame() override;
  bool ReadPixels(std::vector<std::uint8_t>& _rgba, glm::ivec2& _size) override;
  SDL_Renderer* GetSdlRenderer() const override { return m_Renderer; }

 private:
  struct TextureDeleter {
    void operator()(SDL_Texture* _texture) const;
  };
  struct CachedText {
    std::unique_ptr<SDL_Texture, TextureDeleter> m_Texture;
    glm::vec2 m_Size{0.0F};
    std::uint32_t m_Id = 0;
    std::uint64_t m_LastFrame = 0;
  };
  struct FontDeleter {
    void operator()(_TTF_Font* _font) const;
  };

  _TTF_Font* Font(int _pixelSize, bool _bold);
  void SetBlending(bool _blend);
  void DrawRects(SDL_Texture* _texture, const RectFill* _rects, std::uint32_t _count);
  // Fills in the draw colour and mode, split as SDL's software fill is fastest (see the source).
  void FillFast(const SDL_Rect& _rect);
  static void SplitForFill(const SDL_Rect& _rect, std::vector<SDL_Rect>& _out);
  void EvictUnused();

  SDL_Renderer* m_Renderer;  // not owned
  glm::ivec2 m_Aspect;
  glm::ivec2 m_Origin{0};
  glm::ivec2 m_Size{1};
  std::filesystem::path m_FontFiles[2];                            // regular, bold
  std::map<int, std::unique_ptr<_TTF_Font, FontDeleter>> m_Fonts;  // key: size * 2 + bold
  std::unordered_map<std::string, CachedText> m_Texts;
  std::unordered_map<std::uint32_t, SDL_Texture*> m_TexturesById;  // not owning: the cache owns them
  std::uint32_t m_NextTextureId = 1;
  std::uint64_t m_Frame = 0;
  bool m_TtfStarted = false;
  std::vector<SDL_Rect> m_RectScratch;
  bool m_Blending = true;  // the renderer's draw blend mode, kept to skip needless changes
};

}  // namespace Engine
