/*
 * Turns a font family and a bold flag into a font file's path, from fixed paths under Emscripten
 * and through a fontconfig match elsewhere. Both ways give an empty path when the family is not
 * found.
 */
#include "engine/render/font_locator.h"

#ifdef __EMSCRIPTEN__
#include <system_error>
#else
#include <fontconfig/fontconfig.h>
#endif

namespace Engine {

#ifdef __EMSCRIPTEN__

// The page has no font configuration: the build packs the font's files into /fonts.
std::filesystem::path FindFontFile(const std::string& _family, bool _bold) {
  if (_family != "DejaVu Sans") return {};
  std::filesystem::path file = _bold ? "/fonts/DejaVuSans-Bold.ttf" : "/fonts/DejaVuSans.ttf";
  std::error_code ec;
  // Passing ec makes a failed file check count as false instead of throwing.
  return std::filesystem::is_regular_file(file, ec) ? file : std::filesystem::path();
}

#else

std::filesystem::path FindFontFile(const std::string& _family, bool _bold) {
  std::filesystem::path found;
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return found;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(_family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, _bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  // Both substitutions must run before FcFontMatch, which expects a pattern with the
  // configuration's rules and the defaults filled in.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    // Only the family asked for: a substitute would change every layout without a word.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
        _family == reinterpret_cast<const char*>(family))
      found = reinterpret_cast<const char*>(file);
    // The file and family strings belong to the match, so found takes its copy before this frees
    // them.
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  return found;
}

#endif

}  // namespace Engine
