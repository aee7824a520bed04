// Runs inside the game's module before it starts: the game's files (the store in the browser's
// IndexedDB, the replay and settings the address named) and the store's write-back.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // The game's window check wants a named display; here it is the page's canvas.
  ENV.SDL_VIDEODRIVER = 'emscripten';
  // The page's sounds are ADPCM padded to whole blocks; their fact chunk holds the true length.
  ENV.SDL_WAVE_FACT_CHUNK = 'truncate';
  (Module.linkmojiFiles || []).forEach(function (f) { FS.writeFile(f[0], f[1]); });
  FS.mkdir('/data');
  if (!Module.linkmojiStorageOk) return;
  try {
    FS.mount(IDBFS, {}, '/data');
  } catch (e) {
    Module.linkmojiStorageFailed(String(e));
    return;
  }
  addRunDependency('linkmoji-store');
  FS.syncfs(true, function (err) {
    if (err) {
      // Played from memory: the game goes on without saving rather than not starting.
      try { FS.unmount('/data'); } catch (e) {}
      Module.linkmojiStorageFailed(String(err));
    } else {
      Module.linkmojiStoreMounted = true;
    }
    removeRunDependency('linkmoji-store');
  });
});

// IndexedDB is asynchronous, so the store's commits reach it a moment later: a write-back starts
// 0.1 s after a commit (commits close together share it), at once when the page is hidden or
// left, and again after one in progress when more came meanwhile. A tab killed inside that
// window loses the commits since the last write-back that finished.
//
// A write-back copies the folder's files one by one while the game plays on. While SQLite's
// rollback journal is beside the store a transaction is open (a launch holds its first writes
// until its first frame is out) and the store file is half changed: the copy waits for it to
// close, for a few seconds at most. A file that went away during the copy (the journal, a log
// file rotated) is no failure of the storage: the write-back is simply made again.
(function () {
  var timer = null, busy = false, again = false, stamp = 0, waiting = [], postponed = 0, vanished = 0;
  var kMostPostponed = 50, kMostVanished = 3, kENOENT = 44;
  function inTransaction() {
    return FS.readdir('/data').some(function (name) { return /-journal$/.test(name); });
  }
  function writeBack() {
    timer = null;
    if (!Module.linkmojiStoreMounted) { waiting.splice(0).forEach(function (w) { w(); }); return; }
    if (busy) { again = true; return; }
    if (inTransaction() && postponed < kMostPostponed) {
      ++postponed;
      timer = setTimeout(writeBack, 100);
      return;
    }
    postponed = 0;
    busy = true;
    // IndexedDB's copy of a file is replaced only when the file's time differs from the copy's,
    // and two writes can fall in one millisecond: every write-back gets a later time.
    stamp = Math.max(Date.now(), stamp + 1);
    FS.readdir('/data').forEach(function (name) {
      var path = '/data/' + name;
      if (name !== '.' && name !== '..' && FS.isFile(FS.stat(path).mode)) FS.utime(path, stamp, stamp);
    });
    var done = waiting.splice(0);
    FS.syncfs(false, function (err) {
      busy = false;
      if (err && err.errno === kENOENT && vanished < kMostVanished) {
        ++vanished;
        again = true;
        waiting = done.concat(waiting);
      } else {
        vanished = 0;
        if (err) Module.linkmojiStorageFailed(String(err), true);
        else if (Module.linkmojiStoreSynced) Module.linkmojiStoreSynced();
        done.forEach(function (w) { w(); });
      }
      if (again) { again = false; writeBack(); }
    });
  }
  Module.linkmojiStoreCommitted = function () { if (!timer) timer = setTimeout(writeBack, 100); };
  Module.linkmojiStoreNow = function () {
    return new Promise(function (resolve) {
      waiting.push(resolve);
      if (timer) clearTimeout(timer);
      if (busy) again = true; else writeBack();
    });
  };
})();
