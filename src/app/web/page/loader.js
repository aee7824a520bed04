// The page around the game: downloads the program and its content with a progress bar, fits the
// portrait screen to the window, starts sound at the first touch, tells the game when the tab is
// hidden or the network goes, and offers window.linkmoji to tests and to players who report bugs.
'use strict';
(function () {
  var canvas = document.getElementById('canvas');
  var loader = document.getElementById('loader');
  var fill = document.getElementById('fill');
  var statusText = document.getElementById('status');
  var retry = document.getElementById('retry');
  var notice = document.getElementById('notice');
  var fullscreen = document.getElementById('fullscreen');
  var kAspect = 1080 / 1920;
  var kDataDir = '/data';
  var kRecording = '/tmp/recording.txt';

  function say(text) {
    notice.textContent = text;
    notice.style.display = text ? 'block' : 'none';
  }

  // --- Screen: the largest 9:16 box inside the safe area; the page's colour is the bars. ---
  function fit() {
    var stage = document.getElementById('stage');
    var style = getComputedStyle(stage);
    var w = stage.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    var h = stage.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
    var cw = Math.min(w, h * kAspect);
    canvas.style.width = Math.floor(cw) + 'px';
    canvas.style.height = Math.floor(cw / kAspect) + 'px';
  }
  // Registered before the game's own listener, so it reads the new size.
  window.addEventListener('resize', fit);
  fit();
  if (document.fullscreenEnabled) {
    fullscreen.addEventListener('click', function () {
      document.documentElement.requestFullscreen({ navigationUI: 'hide' }).catch(function () {});
    });
    document.addEventListener('fullscreenchange', function () {
      fullscreen.style.display = document.fullscreenElement ? 'none' : 'block';
    });
  }
  // No page scrolling, zooming, selection or long-press menu while playing.
  ['touchmove', 'gesturestart', 'dblclick', 'contextmenu', 'selectstart'].forEach(function (type) {
    document.addEventListener(type, function (e) { e.preventDefault(); }, { passive: false });
  });

  // --- Command-line options from the address: ?seed=7&ads=skip&autoplay=5&scene=3&replay=r.txt ---
  var params = new URLSearchParams(location.search);
  var args = ['--content-dir', '/content', '--data-dir', kDataDir, '--record', kRecording];
  var files = {}; // page-relative URLs fetched into the game's files before it starts
  [['seed', /^\d{1,10}$/], ['autoplay', /^\d{1,4}$/], ['scene', /^\d{1,2}$/], ['ads', /^(watch|skip|none)$/],
   ['frames', /^\d{1,9}$/]].forEach(function (p) {
    var v = params.get(p[0]);
    if (v !== null && p[1].test(v)) args.push('--' + p[0], v);
  });
  [['replay', '/tmp/replay.txt'], ['services', '/tmp/services.json'], ['remote-config', '/tmp/remote_config.json']].forEach(function (p) {
    var v = params.get(p[0]);
    if (v === null) return;
    var url = new URL(v, location.href);
    // Only files beside the page: an address elsewhere is not the player's own replay.
    if (url.origin !== location.origin) { say('Ignored ' + p[0] + ': it is not on this site.'); return; }
    files[p[1]] = url.href;
    args.push('--' + p[0], p[1]);
  });

  // --- The page-side object ---
  var readyResolve, replayResolve;
  var api = {
    ready: new Promise(function (r) { readyResolve = r; }),
    replayDone: new Promise(function (r) { replayResolve = r; }),
    storageOk: false,
    syncs: 0,
    firstFrameMs: null,
    dumpScene: function () { return Module.UTF8ToString(Module._linkmoji_dump_scene()); },
    recording: function () {
      Module._linkmoji_sync_recording();
      try { return Module.FS.readFile(kRecording, { encoding: 'utf8' }); } catch (e) { return ''; }
    },
    prefs: function () {
      return JSON.parse(Module.ccall('linkmoji_prefs', 'string', ['string'], [kDataDir]));
    },
    where: function (name) {
      var at = Module.ccall('linkmoji_where', 'string', ['string'], [name]);
      if (!at) return null;
      var xy = at.split(' ');
      return { x: Number(xy[0]), y: Number(xy[1]) };
    },
    worldToScreen: function (x, y) {
      var at = Module.ccall('linkmoji_world_to_screen', 'string', ['number', 'number'], [x, y]);
      if (!at) return null;
      var xy = at.split(' ');
      return { x: Number(xy[0]), y: Number(xy[1]) };
    },
    frameCosts: function (reset) {
      var f = Module.ccall('linkmoji_frame_costs', 'string', ['number'], [reset ? 1 : 0]).split(' ').map(Number);
      return { frames: f[0], meanMs: f[0] ? f[1] / f[0] : 0, worstMs: f[2], ticks: f[3] };
    },
    readFile: function (name) { return Module.FS.readFile(name); },
    syncStore: function () { return Module.linkmojiStoreNow ? Module.linkmojiStoreNow() : Promise.resolve(); }
  };
  window.linkmoji = api;

  // --- Storage: can this browser keep anything? Private windows and blocked sites say no. ---
  function probeStorage() {
    return new Promise(function (resolve) {
      var done = false;
      function answer(ok) { if (!done) { done = true; resolve(ok); } }
      setTimeout(function () { answer(false); }, 3000);
      try {
        var req = indexedDB.open('linkmoji-probe');
        req.onsuccess = function () { req.result.close(); answer(true); };
        req.onerror = function () { answer(false); };
        req.onblocked = function () { answer(false); };
      } catch (e) { answer(false); }
    });
  }
  function storageFailed(why, whileSaving) {
    api.storageOk = false;
    say(whileSaving ? 'Your progress could not be saved (' + why + '). The game goes on.'
                    : 'This browser does not let the game save: you can play, but progress is not kept.');
  }

  // --- Downloads with a progress bar of the bytes loaded ---
  function fetchWithProgress(name, onBytes) {
    return fetch(name).then(function (response) {
      if (!response.ok) throw new Error(name + ': HTTP ' + response.status);
      if (!response.body || !response.body.getReader) return response.arrayBuffer().then(function (b) { onBytes(b.byteLength); return b; });
      var reader = response.body.getReader(), chunks = [], got = 0;
      function pump() {
        return reader.read().then(function (r) {
          if (r.done) {
            var out = new Uint8Array(got), at = 0;
            chunks.forEach(function (c) { out.set(c, at); at += c.length; });
            return out.buffer;
          }
          chunks.push(r.value); got += r.value.length; onBytes(r.value.length);
          return pump();
        });
      }
      return pump();
    });
  }

  function start() {
    retry.style.display = 'none';
    statusText.textContent = 'Loading…';
    fill.style.width = '0';
    var storage = probeStorage();
    fetch('files.json').then(function (r) {
      if (!r.ok) throw new Error('files.json: HTTP ' + r.status);
      return r.json();
    }).then(function (list) {
      var big = list.files.filter(function (f) { return f.name === 'linkmoji.wasm' || f.name === 'linkmoji.data'; });
      var total = big.reduce(function (s, f) { return s + f.size; }, 0), loaded = 0;
      var onBytes = function (n) { loaded += n; fill.style.width = Math.min(100, 100 * loaded / total).toFixed(1) + '%'; };
      var extra = Object.keys(files).map(function (path) {
        return fetch(files[path]).then(function (r) {
          if (!r.ok) throw new Error(files[path] + ': HTTP ' + r.status);
          return r.arrayBuffer();
        }).then(function (b) { return [path, new Uint8Array(b)]; });
      });
      return Promise.all([fetchWithProgress('linkmoji.wasm', onBytes), fetchWithProgress('linkmoji.data', onBytes),
                          storage, Promise.all(extra)]);
    }).then(function (got) {
      statusText.textContent = 'Starting…';
      boot(got[0], got[1], got[2], got[3]);
    }).catch(function (e) {
      statusText.textContent = 'The game could not be downloaded (' + e.message + '). Check the connection and try again.';
      retry.style.display = 'inline-block';
    });
  }
  retry.addEventListener('click', start);

  var said = []; // the game's last lines on its error stream
  function boot(wasm, data, storageOk, extraFiles) {
    api.storageOk = storageOk;
    if (!storageOk) storageFailed('refused');
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
    window.Module = {
      canvas: canvas,
      arguments: args,
      wasmBinary: wasm,
      getPreloadedPackage: function () { return data; },
      linkmojiStorageOk: storageOk,
      linkmojiStorageFailed: storageFailed,
      linkmojiFiles: extraFiles,
      print: function (t) { console.log(t); },
      printErr: function (t) { said.push(t); if (said.length > 5) said.shift(); console.warn(t); },
      // main() came back without starting the game (a settings file it refused, say): its
      // own message, not a page left loading.
      postRun: [function () {
        if (Module.linkmojiRunning) return;
        var why = said.filter(function (t) { return /^linkmoji: /.test(t); }).pop() || said[said.length - 1] || 'no reason given';
        statusText.textContent = 'The game could not start: ' + why.replace(/^linkmoji: /, '');
        fill.style.width = '0';
      }],
      linkmojiFirstFrame: function () {
        api.firstFrameMs = performance.now();
        loader.style.display = 'none';
        if (document.fullscreenEnabled) fullscreen.style.display = 'block';
        Module._linkmoji_network_offline(navigator.onLine ? 0 : 1);
        readyResolve();
      },
      linkmojiReplayDone: function () { replayResolve(); },
      linkmojiBackground: function (rgb) {
        var colour = '#' + ('00000' + rgb.toString(16)).slice(-6);
        document.documentElement.style.background = document.body.style.background = colour;
      },
      linkmojiStoreSynced: function () { api.syncs++; },
      linkmojiEnded: function (code) {
        api.exitCode = code;
        Module.linkmojiStoreNow();
        say('The game has ended. Reload the page to play again.');
      },
      onAbort: function (what) {
        loader.style.display = 'flex';
        statusText.textContent = 'The game stopped (' + what + '). Reload the page to play again.';
      }
    };
    var script = document.createElement('script');
    script.src = 'linkmoji.js';
    script.onerror = function () {
      statusText.textContent = 'The game could not be downloaded (linkmoji.js). Check the connection and try again.';
      retry.style.display = 'inline-block';
    };
    document.body.appendChild(script);
  }

  // --- Sound starts at the first touch, click or key (browsers refuse it before) ---
  function resumeSound() {
    var sdl = window.Module && Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended' && !document.hidden) sdl.audioContext.resume();
  }
  ['pointerdown', 'touchend', 'keydown'].forEach(function (type) { document.addEventListener(type, resumeSound, true); });

  // --- A hidden tab is a phone's game sent away: paused and silent, its progress written out ---
  function hidden(isHidden) {
    if (!window.Module || !Module._linkmoji_page_hidden) return;
    Module._linkmoji_page_hidden(isHidden ? 1 : 0);
    var sdl = Module.SDL2;
    if (sdl && sdl.audioContext) { if (isHidden) sdl.audioContext.suspend(); else resumeSound(); }
    if (isHidden && Module.linkmojiStoreNow) Module.linkmojiStoreNow();
  }
  document.addEventListener('visibilitychange', function () { hidden(document.hidden); });
  window.addEventListener('pagehide', function () { if (window.Module && Module.linkmojiStoreNow) Module.linkmojiStoreNow(); });
  window.addEventListener('online', function () { if (window.Module && Module._linkmoji_network_offline) Module._linkmoji_network_offline(0); });
  window.addEventListener('offline', function () { if (window.Module && Module._linkmoji_network_offline) Module._linkmoji_network_offline(1); });

  // --- Installable and offline: the service worker keeps every file of the page. Registered
  // once the game runs, so its copy comes from what the page downloaded, not a second download.
  api.offlineReady = api.ready.then(function () {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return false;
    return navigator.serviceWorker.register('sw.js').then(function () { return navigator.serviceWorker.ready; })
      .then(function () { return true; }, function (e) { console.warn('no offline copy: ' + e.message); return false; });
  });

  start();
})();
