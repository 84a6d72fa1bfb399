#include "engine/render/sdl_render_device.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/log.h"
#include "engine/render/font_locator.h"

namespace Engine {

static_assert(sizeof(RenderVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(RenderVertex, m_Position) == offsetof(SDL_Vertex, position));
static_assert(offsetof(RenderVertex, m_R) == offsetof(SDL_Vertex, color));
static_assert(offsetof(RenderVertex, m_Uv) == offsetof(SDL_Vertex, tex_coord));

namespace {
constexpr std::uint64_t kKeepUnusedFrames = 120;
constexpr std::size_t kMaxCachedTexts = 4000;
constexpr const char* kFontFamily = "DejaVu Sans";
}  // namespace

void SdlRenderDevice::FontDeleter::operator()(_TTF_Font* _font) const { TTF_CloseFont(_font); }
void SdlRenderDevice::TextureDeleter::operator()(SDL_Texture* _texture) const { SDL_DestroyTexture(_texture); }

SdlRenderDevice::SdlRenderDevice(SDL_Renderer& _renderer, glm::ivec2 _aspect)
    : m_Renderer(&_renderer), m_Aspect(glm::max(_aspect, glm::ivec2(1))) {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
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
  UpdateCanvas();
}

SdlRenderDevice::~SdlRenderDevice() {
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
  m_Size = size;
  m_Origin = {(w - size.x) / 2, (h - size.y) / 2};
}

void SdlRenderDevice::BeginFrame(const glm::vec4& _color) {
  ++m_Frame;
  SDL_RenderSetViewport(m_Renderer, nullptr);
  SDL_RenderSetClipRect(m_Renderer, nullptr);
  SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
  SDL_RenderClear(m_Renderer);
  const SDL_Rect canvas{m_Origin.x, m_Origin.y, m_Size.x, m_Size.y};
  SDL_RenderSetViewport(m_Renderer, &canvas);
  const SDL_Rect local{0, 0, m_Size.x, m_Size.y};
  SDL_RenderSetClipRect(m_Renderer, &local);
  auto byte = [](float _v) { return static_cast<Uint8>(std::lround(std::clamp(_v, 0.0F, 1.0F) * 255.0F)); };
  SDL_SetRenderDrawColor(m_Renderer, byte(_color.r), byte(_color.g), byte(_color.b), 255);
  SDL_RenderFillRect(m_Renderer, &local);
}

void SdlRenderDevice::Draw(const std::vector<RenderVertex>& _vertices, const std::vector<int>& _indices,
                           const std::vector<DrawCommand>& _commands) {
  if (_vertices.empty()) return;
  const auto* vertices = reinterpret_cast<const SDL_Vertex*>(_vertices.data());
  const int vertexCount = static_cast<int>(_vertices.size());
  for (const DrawCommand& command : _commands) {
    if (command.m_IndexCount == 0) continue;
    SDL_Texture* texture = nullptr;
    if (command.m_Texture != 0) {
      auto it = m_TexturesById.find(command.m_Texture);
      if (it == m_TexturesById.end()) continue;
      texture = it->second;
    }
    SDL_RenderGeometry(m_Renderer, texture, vertices, vertexCount, _indices.data() + command.m_FirstIndex,
                       static_cast<int>(command.m_IndexCount));
  }
}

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
  if (m_Texts.size() < kMaxCachedTexts && m_Frame % 60 != 0) return;
  // Texts drawn this frame or the last stay: their ids are in the batches being built.
  const std::uint64_t keep = m_Texts.size() >= kMaxCachedTexts ? 2 : kKeepUnusedFrames;
  for (auto it = m_Texts.begin(); it != m_Texts.end();) {
    if (m_Frame - it->second.m_LastFrame > keep) {
      m_TexturesById.erase(it->second.m_Id);
      it = m_Texts.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlRenderDevice::EndFrame() {}

bool SdlRenderDevice::ReadPixels(std::vector<std::uint8_t>& _rgba, glm::ivec2& _size) {
  _size = m_Size;
  _rgba.assign(static_cast<std::size_t>(m_Size.x) * static_cast<std::size_t>(m_Size.y) * 4U, 0);
  const SDL_Rect local{0, 0, m_Size.x, m_Size.y};  // relative to the canvas viewport
  return SDL_RenderReadPixels(m_Renderer, &local, SDL_PIXELFORMAT_RGBA32, _rgba.data(), m_Size.x * 4) == 0;
}

}  // namespace Engine
