#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/render_device.h"
#include "engine/render/still_batches.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace Engine {

// Draws through an SDL renderer (hardware, or the software one headless). The canvas is the
// letterboxed rectangle of the output with the set aspect, centred; text comes from SDL_ttf with
// the DejaVu Sans family found through fontconfig, and rendered lines are kept as textures while
// they are in use. With the software renderer, the picture of a frame's opening batches that have
// not changed since the frame before (the clear colour, the board's tiles and panels under what
// moves) is kept in a texture of its own and copied in, and only the batches after it are drawn
// again: the same pixels for less work.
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
  // On by default (it takes effect with the software renderer only); off, every frame is drawn whole.
  void SetKeepsStillPicture(bool _keep);
  // Triangles and rectangles of the last frame that came from the kept picture.
  std::size_t StillShapesLastFrame() const { return m_StillShapesLastFrame; }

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
  // Fills the canvas with the frame's clear colour, if BeginFrame left it to do.
  void ClearCanvas();
  // Draws the batches of _frame from _from up to _to, over what is there.
  void DrawBatches(const Painter& _frame, BatchMark _from, BatchMark _to);
  // Puts the frame's unchanged opening part on the canvas, from the kept picture (made now if it
  // is worth it), and returns where the rest begins; the start if nothing is kept.
  BatchMark DrawStillPart(const Painter& _frame);
  bool MakeStillPicture(const Painter& _frame, BatchMark _end);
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
  glm::vec4 m_ClearColor{0.0F, 0.0F, 0.0F, 1.0F};
  bool m_CanvasToClear = false;
  bool m_KeepStill = true;
  std::unique_ptr<SDL_Texture, TextureDeleter> m_StillPicture;  // the canvas after m_StillEnd
  glm::ivec2 m_StillSize{0};
  BatchMark m_StillEnd;  // the start while there is no picture
  StillBatches m_StillBatches;  // the frame the picture was made from, or the last frame drawn
  std::size_t m_StillShapesLastFrame = 0;
};

}  // namespace Engine
