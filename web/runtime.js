// The game's side of the web build, put into bn4400.js before the compiled
// code (--pre-js). It runs in two places:
//
// - In the page: mounts the browser's storage (IndexedDB) as the data folder
//   /bn4400 and loads it before main() runs; on the first visit puts the
//   starter rosters in; hands the game the page's input as a queue; shows the
//   game's picture in the canvas; flushes the folder to the storage whenever
//   the game asks; exports and imports the folder as one archive.
// - Under node (tests): the real folders of the machine under /host, the
//   current folder and the BN4400_* variables as node has them, so the
//   headless back end plays a script exactly as the desktop program does.
//
// The numbers of the event records are those of src/platform/backend_web.cpp.

(function () {
  'use strict';
  var isNode = typeof process === 'object' && typeof process.versions === 'object' &&
               typeof process.versions.node === 'string';
  var FOLDER = '/bn4400';
  var MOVE = 1, BUTTON_DOWN = 2, KEY = 4, TEXT = 5;
  // The game's screen is the picture's first 640 columns; the companion panel
  // may follow at its right.
  var SCREEN_WIDTH = 640;
  // The files the starter rosters fill (as scripts/play.sh), and the graphics
  // back end's two files, which every start needs.
  var ROSTER_FILES = ['BN4400.SIZ', 'BN4400.CHA', 'BN4400.DAT', 'BN440F.DAT', 'BN440W.DAT', 'BN440E.DAT'];
  var STAMP_FILES = ['GRAPH.TPU', 'EGAVGA.BGI'];

  if (!Module['preRun']) Module['preRun'] = [];
  if (typeof Module['preRun'] === 'function') Module['preRun'] = [Module['preRun']];
  if (!Module['postRun']) Module['postRun'] = [];
  if (typeof Module['postRun'] === 'function') Module['postRun'] = [Module['postRun']];

  // The end of main() after it has waited (Asyncify finishes it later than
  // the call that started it): node gets the exit code, the page is told.
  Module['postRun'].push(function () {
    if (!Asyncify.currData) return;
    Asyncify.whenDone().then(function (code) {
      if (isNode) exit(code);
      else ended(code);
    });
  });

  if (isNode) {
    var path = require('path');
    // This version's loader would fetch the .wasm by URL, which node cannot.
    Module['wasmBinary'] = require('fs').readFileSync(path.join(__dirname, 'bn4400.wasm'));
    Module['preRun'].push(function () {
      FS.mkdir('/host');
      FS.mount(NODEFS, { root: '/' }, '/host');
      FS.chdir('/host' + process.cwd());
      Object.keys(process.env).forEach(function (name) {
        if (name.indexOf('BN4400_') !== 0) return;
        var value = process.env[name];
        ENV[name] = value.charAt(0) === '/' ? '/host' + value : value;
      });
    });
    Module['bnWeb'] = { hasPage: function () { return false; } };
    return;
  }

  // ---------------------------------------------------------------------
  // The page.

  var canvas = null;
  var context = null;
  var queue = [];            // [kind, a, b, c]
  var wakeGame = null;       // resolves the game's wait for input
  var idleCallbacks = [];    // run once the game waits for input (or has ended)
  var inputBlocked = false;  // while an import replaces the folder
  var endShortPause = null;  // ends the game's pause of fast mode
  var gameEnded = false;
  var waits = 0;
  var firstShown = null;     // performance.now() of the first picture
  var storageOk = true;

  function say(text) {
    if (Module['bnSay']) Module['bnSay'](text);
    else console.log(text);
  }

  function ended(code) {
    gameEnded = true;
    runIdleCallbacks();
    say('The game has ended (exit code ' + code + '). Reload the page to play again.');
  }

  function runIdleCallbacks() {
    var callbacks = idleCallbacks;
    idleCallbacks = [];
    callbacks.forEach(function (f) { f(); });
  }

  // Resolves when no compiled code is running or about to run: the game
  // waits for input, or has ended.
  function whenIdle() {
    return new Promise(function (resolve) {
      if (wakeGame || gameEnded) resolve();
      else idleCallbacks.push(resolve);
    });
  }

  function post(kind, a, b, c) {
    if (inputBlocked || gameEnded) return;
    // A press on the game's screen or a key of the game ends a pause of fast
    // mode; a press on the panel and the panel's keys do not.
    if (endShortPause && ((kind === BUTTON_DOWN && b < SCREEN_WIDTH) || (kind === KEY && !b) || kind === TEXT)) {
      endShortPause();
    }
    // The pointer's moves: only the latest one waiting counts.
    var last = queue[queue.length - 1];
    if (kind === MOVE && last && last[0] === MOVE) queue[queue.length - 1] = [kind, a, b || 0, c || 0];
    else queue.push([kind, a, b || 0, c || 0]);
    if (wakeGame) {
      var wake = wakeGame;
      wakeGame = null;
      wake();
    }
  }

  // Every flush waits for the one before it, so the storage sees the folder's
  // states in the order the game made them.
  var flushing = Promise.resolve();
  function flushStorage() {
    flushing = flushing.then(function () {
      return new Promise(function (resolve) {
        var started = Date.now();
        FS.syncfs(false, function (error) {
          if (error && storageOk) {
            storageOk = false;
            say('The browser\'s storage refused the data folder (' + error + '): saves will not outlast this page.');
          }
          // A file written after this flush must carry a later time stamp than
          // the files just stored, or the next flush would take it for stored.
          (function later() {
            if (Date.now() > started) resolve();
            else setTimeout(later, 1);
          })();
        });
      });
    });
    return flushing;
  }

  function exists(name) {
    try {
      FS.stat(FOLDER + '/' + name);
      return true;
    } catch (e) {
      return false;
    }
  }

  // The first visit's files: the starter rosters when the folder holds none
  // of the roster files, and the graphics stamps when missing. A file already
  // there is never replaced.
  function fillFolder() {
    var wanted = STAMP_FILES.filter(function (name) { return !exists(name); });
    if (!ROSTER_FILES.some(exists)) wanted = wanted.concat(ROSTER_FILES);
    return Promise.all(wanted.map(function (name) {
      return fetch('starter/' + name).then(function (response) {
        if (!response.ok) throw new Error('starter/' + name + ': ' + response.status);
        return response.arrayBuffer();
      }).then(function (bytes) {
        if (!exists(name)) FS.writeFile(FOLDER + '/' + name, new Uint8Array(bytes));
      });
    })).then(function () {
      return wanted.length > 0 ? flushStorage() : null;
    });
  }

  Module['arguments'] = ['--data', FOLDER];
  // ?continue goes on with the autosaved game, as --continue does.
  if (new URLSearchParams(location.search).has('continue')) Module['arguments'].push('--continue');

  Module['preRun'].push(function () {
    var seed = new URLSearchParams(location.search).get('seed');
    if (seed !== null && /^[0-9]+$/.test(seed)) ENV['BN4400_SEED'] = seed;
    FS.mkdir(FOLDER);
    FS.mount(IDBFS, {}, FOLDER);
    addRunDependency('bn4400-storage');
    FS.syncfs(true, function (error) {
      if (error) {
        storageOk = false;
        say('The browser\'s storage is not available (' + error + '): saves will not outlast this page.');
      }
      fillFolder().catch(function (e) {
        say('The starter rosters could not be loaded (' + e.message + ').');
      }).then(function () {
        removeRunDependency('bn4400-storage');
      });
    });
  });

  function tempPath(name) {
    return '/tmp/bn4400-' + name;
  }

  // Calls an exported C function with texts, giving back its number. Not
  // ccall: the game sleeps in its wait meanwhile, which ccall would take for
  // this call having gone asynchronous.
  function callC(name, texts) {
    var top = stackSave();
    try {
      var pointers = texts.map(function (text) {
        var size = lengthBytesUTF8(text) + 1;
        var pointer = stackAlloc(size);
        stringToUTF8(text, pointer, size);
        return pointer;
      });
      return Module['_' + name].apply(null, pointers);
    } finally {
      stackRestore(top);
    }
  }

  Module['bnWeb'] = {
    hasPage: function () {
      canvas = document.getElementById('screen');
      if (canvas) context = canvas.getContext('2d');
      return canvas !== null;
    },
    // Called by the page's listeners: the game's input, in its own records.
    post: post,
    takeEvent: function (out) {
      if (queue.length === 0) return 0;
      var e = queue.shift();
      for (var i = 0; i < 4; ++i) HEAP32[(out >> 2) + i] = e[i];
      return 1;
    },
    waitEvent: function () {
      if (queue.length > 0) return Promise.resolve();
      ++waits;
      return new Promise(function (resolve) {
        wakeGame = resolve;
        // After the game's stack has been put aside.
        Promise.resolve().then(runIdleCallbacks);
      });
    },
    // The game's pauses; the page's tests may shorten them (the game's clock
    // is fixed by ?seed=N then, so nothing else changes).
    pauseScale: 1,
    sleep: function (milliseconds) {
      var scaled = milliseconds * Module['bnWeb'].pauseScale;
      return new Promise(function (resolve) { setTimeout(resolve, scaled); });
    },
    shortPause: function (milliseconds) {
      var scaled = milliseconds * Module['bnWeb'].pauseScale;
      return new Promise(function (resolve) {
        var timer = setTimeout(finish, scaled);
        function finish() {
          clearTimeout(timer);
          endShortPause = null;
          resolve();
        }
        endShortPause = finish;
      });
    },
    present: function (pointer, width, height) {
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
        if (Module['bnResized']) Module['bnResized']();
      }
      var pixels = new Uint8ClampedArray(HEAPU8.buffer, pointer, width * height * 4);
      context.putImageData(new ImageData(pixels, width, height), 0, 0);
      if (firstShown === null) firstShown = performance.now();
    },
    pointerVisible: function (visible) {
      canvas.style.cursor = visible ? '' : 'none';
    },
    showFatal: function (message) {
      say(message);
    },
    flushStorage: flushStorage,
    // What the page's tests watch: whether the game waits for input with
    // nothing queued, how often it has waited, and when it first showed.
    state: function () {
      return { waiting: wakeGame !== null && queue.length === 0, queued: queue.length, waits: waits,
               firstShown: firstShown, ended: gameEnded, storage: storageOk };
    },
    // The picture the player sees, as the desktop's screenshot PNG.
    screenshot: function () {
      var file = tempPath('shot.png');
      if (!callC('bn_web_screenshot', [file])) throw new Error('the picture could not be written');
      var bytes = FS.readFile(file);
      FS.unlink(file);
      return bytes;
    },
    // The whole data folder as one tar archive.
    exportArchive: function () {
      return whenIdle().then(function () {
        var file = tempPath('export.tar');
        var error = UTF8ToString(callC('bn_web_export', [FOLDER, file]));
        if (error) throw new Error(error);
        var bytes = FS.readFile(file);
        FS.unlink(file);
        return bytes;
      });
    },
    // Checks the archive whole; when it is right, it takes the folder's place
    // and is flushed to the storage (in one transaction), and the page starts
    // the game again on it. Resolves with "" then, or with the reason it was
    // refused, when nothing has changed.
    importArchive: function (bytes) {
      return whenIdle().then(function () {
        var file = tempPath('import.tar');
        FS.writeFile(file, bytes);
        var refused = UTF8ToString(callC('bn_web_check_archive', [file]));
        if (refused) {
          FS.unlink(file);
          return refused;
        }
        inputBlocked = true;
        var failed = UTF8ToString(callC('bn_web_import', [FOLDER, file]));
        FS.unlink(file);
        if (failed) {
          // Partly replaced in memory only: the storage still holds the old
          // folder, which the reload brings back.
          say('The import failed (' + failed + '); the data folder is restored from the storage.');
          return new Promise(function () { location.reload(); });
        }
        return flushStorage().then(function () {
          location.reload();
          return '';
        });
      });
    },
  };
})();
