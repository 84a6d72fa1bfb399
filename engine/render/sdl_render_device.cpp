#include "engine/render/sdl_render_device.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/log.h"
#include "engine/render/font_locator.h"
#include "engine/render/painter.h"

namespace Engine {

// Draw hands the painter's vertex array to SDL through a cast, without copying, so both structs
// must agree in size and in where these fields sit.
static_assert(sizeof(RenderVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(RenderVertex, m_Position) == offsetof(SDL_Vertex, position));
static_assert(offsetof(RenderVertex, m_R) == offsetof(SDL_Vertex, color));
static_assert(offsetof(RenderVertex, m_Uv) == offsetof(SDL_Vertex, tex_coord));

namespace {
constexpr std::uint64_t kKeepUnusedFrames = 120;
constexpr std::size_t kMaxCachedTexts = 4000;
constexpr const char* kFontFamily = "DejaVu Sans";
// SDL's software fill writes each row in runs of 16 pixels with streaming stores, and a row that
// ends part-way through a run costs it many times more; rectangles are filled as their whole runs
// and, apart, the rest.
constexpr int kFillRun = 16;
// Below this many shapes a kept picture saves less than copying it in costs.
constexpr std::size_t kMinStillShapes = 64;
// How often a kept picture is checked for a longer unchanged part than it holds.
constexpr std::uint64_t kStillGrowthFrames = 30;
constexpr BatchMark kWholeFrame{static_cast<std::size_t>(-1), 0};
}  // namespace

void SdlRenderDevice::FontDeleter::operator()(_TTF_Font* _font) const { TTF_CloseFont(_font); }
void SdlRenderDevice::TextureDeleter::operator()(SDL_Texture* _texture) const { SDL_DestroyTexture(_texture); }

SdlRenderDevice::SdlRenderDevice(SDL_Renderer& _renderer, glm::ivec2 _aspect)
    : m_Renderer(&_renderer), m_Aspect(glm::max(_aspect, glm::ivec2(1))) {
  // Counted: each device starts the font library and quits it once, so one device going leaves
  // another's fonts working.
  if (TTF_Init() != 0) {
    Log::Warning(std::string("Text is off: the font library did not start: ") + TTF_GetError());
  } else {
    m_TtfStarted = true;
    m_FontFiles[0] = FindFontFile(kFontFamily, false);
    m_FontFiles[1] = FindFontFile(kFontFamily, true);
    if (m_FontFiles[1].empty()) m_FontFiles[1] = m_FontFiles[0];
    if (m_FontFiles[0].empty())
      Log::Warning("Text is off: no \"DejaVu Sans\" font is installed (Debian package fonts-dejavu-core)");
  }
  SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
  m_Blending = true;
  UpdateCanvas();
}

SdlRenderDevice::~SdlRenderDevice() {
  // The order matters: the id map holds bare pointers to textures owned by m_Texts, and fonts must
  // be closed before TTF_Quit, which the member destructors would be too late for.
  m_TexturesById.clear();
  m_Texts.clear();
  m_Fonts.clear();
  if (m_TtfStarted) TTF_Quit();
}

void SdlRenderDevice::UpdateCanvas() {
  int w = 1;
  int h = 1;
  if (SDL_GetRendererOutputSize(m_Renderer, &w, &h) != 0 || w < 1 || h < 1) w = h = 1;
  // Letterbox: the largest rectangle of the canvas aspect that fits, centred.
  const long long aw = m_Aspect.x;
  const long long ah = m_Aspect.y;
  glm::ivec2 size{w, h};
  if (static_cast<long long>(w) * ah > static_cast<long long>(h) * aw)
    size.x = std::max(1, static_cast<int>(static_cast<long long>(h) * aw / ah));
  else
    size.y = std::max(1, static_cast<int>(static_cast<long long>(w) * ah / aw));
  if (size != m_Size) {
    m_StillPicture.reset();
    m_StillEnd = {};
  }
  m_Size = size;
  m_Origin = {(w - size.x) / 2, (h - size.y) / 2};
}

void SdlRenderDevice::SetKeepsStillPicture(bool _keep) {
  m_KeepStill = _keep;
  if (_keep) return;
  m_StillPicture.reset();
  m_StillEnd = {};
  m_StillBatches.Clear();
}

void SdlRenderDevice::BeginFrame(const glm::vec4& _color) {
  ++m_Frame;
  auto byte = [](float _v) { return static_cast<Uint8>(std::lround(std::clamp(_v, 0.0F, 1.0F) * 255.0F)); };
  SetBlending(false);  // opaque: written, not blended
  SDL_RenderSetViewport(m_Renderer, nullptr);
  SDL_RenderSetClipRect(m_Renderer, nullptr);
  if (m_Origin != glm::ivec2(0)) {  // the letterbox bars are black
    int w = 1;
    int h = 1;
    SDL_GetRendererOutputSize(m_Renderer, &w, &h);
    SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
    FillFast({0, 0, w, h});
  }
  const SDL_Rect canvas{m_Origin.x, m_Origin.y, m_Size.x, m_Size.y};
  SDL_RenderSetViewport(m_Renderer, &canvas);
  const SDL_Rect local{0, 0, m_Size.x, m_Size.y};
  SDL_RenderSetClipRect(m_Renderer, &local);
  // The canvas is filled when the frame is drawn: a kept picture covers it anyway.
  m_ClearColor = glm::vec4(glm::vec3(byte(_color.r), byte(_color.g), byte(_color.b)) / 255.0F, 1.0F);
  m_CanvasToClear = true;
}

void SdlRenderDevice::ClearCanvas() {
  if (!m_CanvasToClear) return;
  m_CanvasToClear = false;
  SetBlending(false);
  const glm::ivec3 rgb = glm::ivec3(glm::round(glm::vec3(m_ClearColor) * 255.0F));
  SDL_SetRenderDrawColor(m_Renderer, static_cast<Uint8>(rgb.r), static_cast<Uint8>(rgb.g), static_cast<Uint8>(rgb.b),
                         255);
  FillFast({0, 0, m_Size.x, m_Size.y});
}

// A width of 100 gives a piece 96 wide and a tail of 4; a width up to 16 stays whole. Empty or
// inverted rectangles add nothing.
void SdlRenderDevice::SplitForFill(const SDL_Rect& _rect, std::vector<SDL_Rect>& _out) {
  if (_rect.w <= 0 || _rect.h <= 0) return;
  const int tail = _rect.w > kFillRun ? _rect.w % kFillRun : 0;
  _out.push_back({_rect.x, _rect.y, _rect.w - tail, _rect.h});
  if (tail > 0) _out.push_back({_rect.x + _rect.w - tail, _rect.y, tail, _rect.h});
}

void SdlRenderDevice::FillFast(const SDL_Rect& _rect) {
  m_RectScratch.clear();
  SplitForFill(_rect, m_RectScratch);
  if (!m_RectScratch.empty())
    SDL_RenderFillRects(m_Renderer, m_RectScratch.data(), static_cast<int>(m_RectScratch.size()));
}

// Code that sets the draw blend mode on the renderer directly would leave m_Blending stale, and a
// needed change would then be skipped here.
void SdlRenderDevice::SetBlending(bool _blend) {
  if (m_Blending == _blend) return;
  m_Blending = _blend;
  SDL_SetRenderDrawBlendMode(m_Renderer, _blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}

void SdlRenderDevice::Draw(const Painter& _frame) {
  BatchMark from;
  if (m_KeepStill) from = DrawStillPart(_frame);
  ClearCanvas();
  m_StillShapesLastFrame = from.IsStart() ? 0 : StillBatches::ShapesBefore(_frame, from);
  DrawBatches(_frame, from, {_frame.Commands().size(), 0});
}

BatchMark SdlRenderDevice::DrawStillPart(const Painter& _frame) {
  if (!m_CanvasToClear) return {};  // drawn over a frame already begun: nothing to start from
  if (m_StillPicture && !m_StillEnd.IsStart()) {
    if (m_StillBatches.SameStart(_frame, m_ClearColor, m_StillEnd) == m_StillEnd) {
      // Now and then, whether more of the frame has stood still since the frame kept than the
      // picture holds; the frame is kept for the next look (it agrees with the picture too).
      if (m_Frame % kStillGrowthFrames == 0) {
        const BatchMark same = m_StillBatches.SameStart(_frame, m_ClearColor, kWholeFrame);
        m_StillBatches.Keep(_frame, m_ClearColor);
        if (StillBatches::ShapesBefore(_frame, same) > StillBatches::ShapesBefore(_frame, m_StillEnd))
          return MakeStillPicture(_frame, same) ? same : BatchMark{};
      }
      m_CanvasToClear = false;
      const SDL_Rect local{0, 0, m_Size.x, m_Size.y};
      SDL_RenderCopy(m_Renderer, m_StillPicture.get(), nullptr, &local);
      return m_StillEnd;
    }
  }
  // What this frame shares with the one before is likely to stay.
  const BatchMark same = m_StillBatches.SameStart(_frame, m_ClearColor, kWholeFrame);
  m_StillBatches.Keep(_frame, m_ClearColor);
  m_StillEnd = {};
  if (StillBatches::ShapesBefore(_frame, same) < kMinStillShapes) return {};
  return MakeStillPicture(_frame, same) ? same : BatchMark{};
}

bool SdlRenderDevice::MakeStillPicture(const Painter& _frame, BatchMark _end) {
  if (!m_StillPicture || m_StillSize != m_Size) {
    m_StillPicture.reset();
    // Only the software renderer gains: it fills every pixel on the processor, where copying a
    // picture in is far cheaper than drawing it. A graphics card draws the whole frame for less
    // than the copy and the change of target cost.
    SDL_RendererInfo info{};
    SDL_Window* window = SDL_RenderGetWindow(m_Renderer);
    const SDL_Surface* surface = nullptr;
    if (SDL_GetRendererInfo(m_Renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
        (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0 && window != nullptr)
      surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) {
      m_KeepStill = false;
      return false;
    }
    // The window's own pixel format, so that shapes blend into the picture exactly as they would
    // into the window.
    const Uint32 format = surface->format->format;
    m_StillPicture.reset(SDL_CreateTexture(m_Renderer, format, SDL_TEXTUREACCESS_TARGET, m_Size.x, m_Size.y));
    if (!m_StillPicture) {
      Log::Warning(std::string("Every frame is drawn whole: no texture to keep its still part in: ") + SDL_GetError());
      m_KeepStill = false;
      return false;
    }
    SDL_SetTextureBlendMode(m_StillPicture.get(), SDL_BLENDMODE_NONE);  // copied in, not blended
    m_StillSize = m_Size;
  }
  const SDL_Rect local{0, 0, m_Size.x, m_Size.y};
  if (SDL_SetRenderTarget(m_Renderer, m_StillPicture.get()) != 0) {
    m_StillPicture.reset();
    m_KeepStill = false;
    return false;
  }
  SDL_RenderSetViewport(m_Renderer, &local);
  SDL_RenderSetClipRect(m_Renderer, &local);
  ClearCanvas();
  DrawBatches(_frame, {}, _end);
  SDL_SetRenderTarget(m_Renderer, nullptr);
  const SDL_Rect canvas{m_Origin.x, m_Origin.y, m_Size.x, m_Size.y};
  SDL_RenderSetViewport(m_Renderer, &canvas);
  SDL_RenderSetClipRect(m_Renderer, &local);
  SDL_RenderCopy(m_Renderer, m_StillPicture.get(), nullptr, &local);
  m_StillEnd = _end;
  return true;
}

void SdlRenderDevice::DrawBatches(const Painter& _frame, BatchMark _from, BatchMark _to) {
  const std::vector<RenderVertex>& vertices = _frame.Vertices();
  const std::vector<int>& indices = _frame.Indices();
  const std::vector<RectFill>& rects = _frame.Rects();
  const auto* sdlVertices = reinterpret_cast<const SDL_Vertex*>(vertices.data());
  const int vertexCount = static_cast<int>(vertices.size());
  const SDL_Rect whole{0, 0, m_Size.x, m_Size.y};
  glm::vec4 clip = DrawCommand::kNoClip;
  const std::vector<DrawCommand>& commands = _frame.Commands();
  const std::size_t end = std::min(commands.size(), _to.m_Items > 0 ? _to.m_Command + 1 : _to.m_Command);
  for (std::size_t c = _from.m_Command; c < end; ++c) {
    DrawCommand command = commands[c];
    const std::uint32_t skip = c == _from.m_Command ? std::min(_from.m_Items, command.m_IndexCount) : 0;
    if (c == _to.m_Command) command.m_IndexCount = std::min(command.m_IndexCount, _to.m_Items);
    command.m_FirstIndex += skip;
    command.m_IndexCount = command.m_IndexCount > skip ? command.m_IndexCount - skip : 0;
    if (command.m_IndexCount == 0) continue;
    if (command.m_Clip != clip) {
      clip = command.m_Clip;
      SDL_Rect area = whole;
      if (clip != DrawCommand::kNoClip) {
        // Whole pixels, within the canvas.
        const int x0 = std::clamp(static_cast<int>(std::lround(clip.x)), 0, m_Size.x);
        const int y0 = std::clamp(static_cast<int>(std::lround(clip.y)), 0, m_Size.y);
        const int x1 = std::clamp(static_cast<int>(std::lround(clip.z)), x0, m_Size.x);
        const int y1 = std::clamp(static_cast<int>(std::lround(clip.w)), y0, m_Size.y);
        area = {x0, y0, x1 - x0, y1 - y0};
      }
      SDL_RenderSetClipRect(m_Renderer, &area);
    }
    if (clip != DrawCommand::kNoClip && (command.m_Clip.z <= command.m_Clip.x || command.m_Clip.w <= command.m_Clip.y))
      continue;  // clipped to nothing
    SDL_Texture* texture = nullptr;
    if (command.m_Texture != 0) {
      auto it = m_TexturesById.find(command.m_Texture);
      if (it == m_TexturesById.end()) continue;
      texture = it->second;
    } else {
      SetBlending(command.m_Blend);  // plain colours take the renderer's mode, textures their own
    }
    if (command.m_Kind == DrawCommand::Kind::Rects) {
      DrawRects(texture, rects.data() + command.m_FirstIndex, command.m_IndexCount);
      continue;
    }
    SDL_RenderGeometry(m_Renderer, texture, sdlVertices, vertexCount, indices.data() + command.m_FirstIndex,
                       static_cast<int>(command.m_IndexCount));
  }
  if (clip != DrawCommand::kNoClip) SDL_RenderSetClipRect(m_Renderer, &whole);
}

// Plain rectangles are gathered while the colour stays the same and then filled in one call, so
// colours A, A, B take two calls. Textured ones are copied one at a time, since their tint is a
// state of the texture.
void SdlRenderDevice::DrawRects(SDL_Texture* _texture, const RectFill* _rects, std::uint32_t _count) {
  // Whole pixels, as the triangles are filled, so that the edges of both agree.
  auto pixels = [](const RectFill& _r) {
    // Rounds the edges and takes the size from them. Two rectangles that meet at 10.5 both put
    // that edge at 11, with no gap or overlap.
    const int x = static_cast<int>(std::lround(_r.m_Min.x));
    const int y = static_cast<int>(std::lround(_r.m_Min.y));
    return SDL_Rect{x, y, static_cast<int>(std::lround(_r.m_Max.x)) - x, static_cast<int>(std::lround(_r.m_Max.y)) - y};
  };
  auto sameColour = [](const RectFill& _a, const RectFill& _b) {
    return _a.m_R == _b.m_R && _a.m_G == _b.m_G && _a.m_B == _b.m_B && _a.m_A == _b.m_A;
  };
  m_RectScratch.clear();
  for (std::uint32_t i = 0; i < _count; ++i) {
    const RectFill& rect = _rects[i];
    const SDL_Rect area = pixels(rect);
    if (_texture != nullptr) {
      if (area.w > 0 && area.h > 0) m_RectScratch.push_back(area);
      if (!m_RectScratch.empty()) {
        SDL_SetTextureColorMod(_texture, rect.m_R, rect.m_G, rect.m_B);
        SDL_SetTextureAlphaMod(_texture, rect.m_A);
        SDL_RenderCopy(m_Renderer, _texture, nullptr, &m_RectScratch.back());
      }
      m_RectScratch.clear();
      continue;
    }
    SplitForFill(area, m_RectScratch);
    // One call for each run of a colour.
    if (i + 1 < _count && sameColour(rect, _rects[i + 1])) continue;
    if (!m_RectScratch.empty()) {
      SDL_SetRenderDrawColor(m_Renderer, rect.m_R, rect.m_G, rect.m_B, rect.m_A);
      SDL_RenderFillRects(m_Renderer, m_RectScratch.data(), static_cast<int>(m_RectScratch.size()));
    }
    m_RectScratch.clear();
  }
}

// A failed open is cached as null too, so a bad file is tried and logged once per size and weight,
// not for each text.
_TTF_Font* SdlRenderDevice::Font(int _pixelSize, bool _bold) {
  const int key = _pixelSize * 2 + (_bold ? 1 : 0);
  if (auto it = m_Fonts.find(key); it != m_Fonts.end()) return it->second.get();
  const auto& file = m_FontFiles[_bold ? 1 : 0];
  TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), _pixelSize);
  if (font == nullptr && !file.empty()) Log::Warning("Cannot open the font " + file.string() + ": " + TTF_GetError());
  m_Fonts.emplace(key, std::unique_ptr<_TTF_Font, FontDeleter>(font));
  return font;
}

TextImage SdlRenderDevice::GetText(const std::string& _text, int _pixelSize, bool _bold) {
  _pixelSize = std::clamp(_pixelSize, 1, 512);
  // The separator keeps text and number apart: without it, "A1" at size 20 bold (41) and "A" at
  // size 70 bold (141) would share the key A141.
  std::string key = _text;
  key += '\x1f';
  key += std::to_string(_pixelSize * 2 + (_bold ? 1 : 0));
  if (auto it = m_Texts.find(key); it != m_Texts.end()) {
    it->second.m_LastFrame = m_Frame;
    return {it->second.m_Texture ? it->second.m_Id : 0, it->second.m_Size};
  }
  EvictUnused();
  CachedText entry;
  entry.m_LastFrame = m_Frame;
  if (TTF_Font* font = Font(_pixelSize, _bold)) {
    // White lets one texture serve every colour, as the tint is multiplied in when it is drawn.
    // The wrap width of 0 below breaks lines only at newlines.
    const SDL_Color white{255, 255, 255, 255};
    if (SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, _text.c_str(), white, 0)) {
      entry.m_Texture.reset(SDL_CreateTextureFromSurface(m_Renderer, surface));
      entry.m_Size = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
      SDL_FreeSurface(surface);
    }
  }
  if (entry.m_Texture) {
    SDL_SetTextureBlendMode(entry.m_Texture.get(), SDL_BLENDMODE_BLEND);
    entry.m_Id = m_NextTextureId++;
    m_TexturesById[entry.m_Id] = entry.m_Texture.get();
  }
  const TextImage image{entry.m_Texture ? entry.m_Id : 0, entry.m_Size};
  m_Texts.emplace(std::move(key), std::move(entry));
  return image;
}

void SdlRenderDevice::EvictUnused() {
  // Below the cap a sweep needs a frame number divisible by 60, so a text last used in frame 100
  // goes at frame 240 at the earliest.
  if (m_Texts.size() < kMaxCachedTexts && m_Frame % 60 != 0) return;
  // Texts drawn this frame or the last stay: their ids are in the batches being built.
  const std::uint64_t keep = m_Texts.size() >= kMaxCachedTexts ? 2 : kKeepUnusedFrames;
  for (auto it = m_Texts.begin(); it != m_Texts.end();) {
    if (m_Frame - it->second.m_LastFrame > keep) {
      // The id must go with the texture, or Draw would find a destroyed one. A text without a
      // texture has id 0, which is never in the map.
      m_TexturesById.erase(it->second.m_Id);
      it = m_Texts.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlRenderDevice::EndFrame() {
  ClearCanvas();
  // SDL queues draws until a present or a read; frames that are never presented (tests, benchmarks,
  // the frames before a screenshot) would pile up and all be drawn at the next read.
  SDL_RenderFlush(m_Renderer);
}

bool SdlRenderDevice::ReadPixels(std::vector<std::uint8_t>& _rgba, glm::ivec2& _size) {
  ClearCanvas();
  _size = m_Size;
  _rgba.assign(static_cast<std::size_t>(m_Size.x) * static_cast<std::size_t>(m_Size.y) * 4U, 0);
  const SDL_Rect local{0, 0, m_Size.x, m_Size.y};  // relative to the canvas viewport
  return SDL_RenderReadPixels(m_Renderer, &local, SDL_PIXELFORMAT_RGBA32, _rgba.data(), m_Size.x * 4) == 0;
}

}  // namespace Engine
