#include "engine/io/browser_storage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace Engine::IO {

void PersistBrowserStorage() {
#ifdef __EMSCRIPTEN__
  // The page's script (app/web/pre.js) owns the copy: it also runs one when the page is hidden.
  EM_ASM(if (Module.persistSaves) Module.persistSaves(););
#endif
}

}  // namespace Engine::IO
