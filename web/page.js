// The page around the game: the canvas scaled by whole numbers, the mouse and
// the keys handed to the game, full screen, F12 screenshots, and the Export
// and Import of the data folder. Loaded before bn4400.js, whose runtime
// (web/runtime.js) does the rest.
var Module = {};

(function () {
  'use strict';
  // The event records of the game's queue (src/platform/backend_web.cpp).
  var MOVE = 1, BUTTON_DOWN = 2, BUTTON_UP = 3, KEY = 4, TEXT = 5, PANEL_KEY = 6;
  var ENTER = 1, SPACE = 2, ESCAPE = 3, BACKSPACE = 4;
  // The companion panel's keys: F1 shows and hides it, the others are its own.
  var PANEL_KEYS = { 'F1': 1, 'F2': 2, 'F3': 3, 'F4': 4, 'Tab': 5, 'PageUp': 6, 'PageDown': 7 };

  var canvas = document.getElementById('screen');
  var game = document.getElementById('game');
  var bar = document.getElementById('bar');
  var message = document.getElementById('message');
  var buttonsDown = 0;

  function say(text) {
    message.textContent = text;
  }
  Module.bnSay = say;
  Module.onAbort = function (what) {
    say('The game stopped unexpectedly (' + what + '). Reload the page; the files it had written are kept.');
  };
  Module.print = function (text) { console.log(text); };
  Module.printErr = function (text) { console.warn(text); };

  function post(kind, a, b, c) {
    if (Module.bnWeb && Module.bnWeb.post) Module.bnWeb.post(kind, a, b, c);
  }

  // ---------------------------------------------------------------------
  // Whole-number scaling: the largest n for which n device pixels per
  // picture pixel fit the space; below 1 the picture is shrunk smoothly. The
  // game's runtime calls it again whenever the picture's size changes (the
  // panel shown or hidden: 960 or 640 pixels wide).

  function layout() {
    var full = document.fullscreenElement === game;
    var ratio = window.devicePixelRatio || 1;
    var width = full ? window.innerWidth : document.documentElement.clientWidth;
    var height = full ? window.innerHeight : window.innerHeight - bar.offsetHeight;
    var n = Math.floor(Math.min(width * ratio / canvas.width, height * ratio / canvas.height));
    game.style.height = height + 'px';
    if (n >= 1) {
      canvas.style.width = (canvas.width * n / ratio) + 'px';
      canvas.style.height = (canvas.height * n / ratio) + 'px';
      canvas.style.imageRendering = '';
    } else {
      var shrink = Math.min(width / canvas.width, height / canvas.height);
      canvas.style.width = Math.floor(canvas.width * shrink) + 'px';
      canvas.style.height = Math.floor(canvas.height * shrink) + 'px';
      canvas.style.imageRendering = 'auto';
    }
  }
  Module.bnResized = layout;
  window.addEventListener('resize', layout);
  document.addEventListener('fullscreenchange', layout);
  layout();

  function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (game.requestFullscreen) game.requestFullscreen().catch(function () {});
    canvas.focus();
  }
  document.getElementById('fullscreen').addEventListener('click', toggleFullscreen);
  // The page's buttons hand the keyboard back to the game once clicked.
  Array.prototype.forEach.call(document.querySelectorAll('#bar button'), function (button) {
    button.addEventListener('click', function () { canvas.focus(); });
  });

  // ---------------------------------------------------------------------
  // The mouse: positions in the picture's pixels (x 640 and more is the
  // panel, whose presses the game leaves alone).

  function point(e) {
    var r = canvas.getBoundingClientRect();
    return [Math.floor((e.clientX - r.left) * canvas.width / r.width),
            Math.floor((e.clientY - r.top) * canvas.height / r.height)];
  }

  function buttonBit(button) {
    return button === 0 ? 1 : button === 2 ? 2 : button === 1 ? 4 : 0;
  }

  canvas.addEventListener('mousedown', function (e) {
    var bit = buttonBit(e.button);
    e.preventDefault();
    canvas.focus();
    if (bit === 0) return;
    var p = point(e);
    buttonsDown |= bit;
    post(BUTTON_DOWN, bit, p[0], p[1]);
  });
  // A button let go anywhere ends the press that began on the picture.
  window.addEventListener('mouseup', function (e) {
    var bit = buttonBit(e.button);
    if ((buttonsDown & bit) === 0) return;
    var p = point(e);
    buttonsDown &= ~bit;
    post(BUTTON_UP, bit, p[0], p[1]);
  });
  window.addEventListener('mousemove', function (e) {
    if (e.target !== canvas && buttonsDown === 0) return;
    var p = point(e);
    post(MOVE, p[0], p[1]);
  });
  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });

  // ---------------------------------------------------------------------
  // The keys of the README's Playing section.

  function stamp(date) {
    function two(n) { return (n < 10 ? '0' : '') + n; }
    return date.getFullYear() + two(date.getMonth() + 1) + two(date.getDate()) + '-' +
           two(date.getHours()) + two(date.getMinutes()) + two(date.getSeconds());
  }

  function download(bytes, name, type) {
    var url = URL.createObjectURL(new Blob([bytes], { type: type }));
    var a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
  }

  function screenshot() {
    try {
      var now = new Date();
      var millis = ('00' + now.getMilliseconds()).slice(-3);
      var name = 'BN4400-' + stamp(now) + '-' + millis + '.png';
      download(Module.bnWeb.screenshot(), name, 'image/png');
      say('Saved ' + name);
    } catch (e) {
      say('The screenshot failed: ' + e.message);
    }
  }

  // The keys a focused button or field of the page keeps for itself.
  function keptByControl(e) {
    if (!(e.target instanceof HTMLInputElement || e.target instanceof HTMLButtonElement)) return false;
    return !/^F[0-9]+$/.test(e.key) && e.key !== 'PageUp' && e.key !== 'PageDown';
  }

  document.addEventListener('keydown', function (e) {
    if (keptByControl(e)) return;
    if (e.key === 'F11' || (e.altKey && e.key === 'Enter')) {
      e.preventDefault();
      if (!e.repeat) toggleFullscreen();
      return;
    }
    if (e.key === 'F12') {
      e.preventDefault();
      if (!e.repeat) screenshot();
      return;
    }
    if (e.ctrlKey || e.metaKey || e.altKey) return;  // the browser's own shortcuts
    var repeat = e.repeat ? 1 : 0;
    // The panel's keys, instead of the browser's help (F1), its search (F3)
    // or the focus moving on (Tab).
    if (PANEL_KEYS[e.key]) {
      e.preventDefault();
      post(PANEL_KEY, PANEL_KEYS[e.key], repeat);
      return;
    }
    var code = { 'Enter': ENTER, ' ': SPACE, 'Escape': ESCAPE, 'Backspace': BACKSPACE }[e.key];
    if (code) {
      post(KEY, code, repeat);
      // Space is also a typed character (as the window's text input has it).
      if (code === SPACE) post(TEXT, 32);
    } else if (e.key.length === 1 || (e.key.length === 2 && e.key.codePointAt(0) > 0xffff)) {
      post(TEXT, e.key.codePointAt(0));
    } else {
      return;
    }
    e.preventDefault();
  });

  // ---------------------------------------------------------------------
  // Export and Import of the data folder.

  document.getElementById('export').addEventListener('click', function () {
    Module.bnWeb.exportArchive().then(function (bytes) {
      var name = 'bn4400-data-' + stamp(new Date()) + '.tar';
      download(bytes, name, 'application/x-tar');
      say('Exported the data folder as ' + name + ' (' + bytes.length + ' bytes).');
    }).catch(function (e) {
      say('The export failed: ' + e.message);
    });
  });

  var chooser = document.getElementById('import-file');
  document.getElementById('import').addEventListener('click', function () { chooser.click(); });
  chooser.addEventListener('change', function () {
    var file = chooser.files[0];
    chooser.value = '';
    if (!file) return;
    say('Checking ' + file.name + ' ...');
    file.arrayBuffer().then(function (buffer) {
      return Module.bnWeb.importArchive(new Uint8Array(buffer));
    }).then(function (refused) {
      if (refused) say('Import refused: ' + refused + '. Nothing was changed.');
      else say('Imported ' + file.name + '; the game starts again.');
    }).catch(function (e) {
      say('The import failed: ' + e.message + '. Nothing was changed.');
    });
  });
})();
