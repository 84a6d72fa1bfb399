#pragma once

namespace Engine::IO {

// In the browser the data folder lives in memory and is copied to the page's persistent storage
// (IndexedDB) by this call, which returns at once and copies in the background; a call during a
// copy makes one more after it. Nothing to do on a desktop, where files are on the disk already.
void PersistBrowserStorage();

}  // namespace Engine::IO
