// The page's side of the game, run before it starts: the flags from the page's address, the data
// folder kept in the browser's storage (IndexedDB), copied there after each save and when the page
// is hidden.
(function () {
  // The address's parameters the page passes on as flags; nothing else from a link reaches the game.
  var valued = ['seconds', 'frames', 'seed', 'now', 'ads', 'scene'];
  var flags = ['verbose'];
  var scriptFile = '/tmp/input-script.txt';
  var params = new URLSearchParams(window.location.search);
  var args = [];
  var script = null;
  params.forEach(function (value, key) {
    if (valued.indexOf(key) >= 0) args.push('--' + key, value);
    else if (flags.indexOf(key) >= 0) args.push('--' + key);
    // An input script's text (the format of engine/input/README.md), played as --input plays a file.
    else if (key === 'script') script = value;
    else console.warn('zarvo-gears: the page takes no parameter "' + key + '"');
  });
  if (script !== null) args.push('--input', scriptFile);
  Module.arguments = args;

  // SDL keeps its private folder (the default data folder) under /libsdl.
  var saves = '/libsdl';
  // Each call asks for a copy; a copy covers the calls made before it began. savesStored reaches
  // savesAsked once the storage holds everything written so far.
  Module.savesAsked = 0;
  Module.savesStored = 0;
  var copying = false;
  Module.persistSaves = function () {
    Module.savesAsked += 1;
    if (copying) return;
    copying = true;
    var covering = Module.savesAsked;
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) console.error('zarvo-gears: the save could not be kept in the browser storage: ' + error);
      else Module.savesStored = covering;
      if (Module.savesAsked > covering) {
        Module.savesAsked -= 1;  // the call below asks again for them
        Module.persistSaves();
      }
    });
  };
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') Module.persistSaves();
  });
  window.addEventListener('pagehide', Module.persistSaves);

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    // The page's canvas is the game's display.
    ENV.SDL_VIDEODRIVER = 'emscripten';
    if (script !== null) FS.writeFile(scriptFile, script);
    FS.mkdir(saves);
    FS.mount(IDBFS, {}, saves);
    addRunDependency('saves');
    FS.syncfs(true, function (error) {
      if (error) console.error('zarvo-gears: the browser storage could not be read: ' + error);
      console.log('zarvo-gears page: running');
      removeRunDependency('saves');
    });
  });
})();
