// The progress folder in the browser: /progress in the game's folder (folder.js), kept in
// IndexedDB by one tab at a time.
// - Runs inside the game's module before main: it settles whether this tab may write, then reads
//   the folder back from IndexedDB.
// - The database is the one emscripten's IDBFS kept for /progress, in its shape, so that a
//   player's progress outlives the change of build both ways: database "/progress", store
//   FILE_DATA (with its "timestamp" index), the full path as the key, a file as {timestamp: Date,
//   mode, contents: Uint8Array} and a folder as {timestamp, mode}.
// - The writing tab holds the Web Lock LOCK for as long as it lives. A tab that finds it held
//   reads the progress and writes nothing (the game's notice says the game is open elsewhere and
//   offers to play here). Playing here reloads the page, which then takes LOCK over; the tab that
//   held it stops writing at once, and the game there says so.
// - A new writer reads only once the old one's last write has landed: a writer also holds FLUSHED
//   and lets go of it only after losing LOCK and finishing the writes it had begun; a frozen tab
//   that does not let go within FLUSH_WAIT_MS loses it anyway.
// - A writer pushes each save to IndexedDB at once: one strict transaction, made and committed
//   in the task of the save, with what changed since the last push. It pushes again when the
//   page is hidden or left.
// Without Web Locks (older browsers) every tab writes, as before.
(function() {
  var ROOT = '/progress';
  var LOCK = 'wordrush-progress', FLUSHED = 'wordrush-progress-flushed';
  // In the tab's sessionStorage, across a reload: "play here" was asked for; this tab wrote.
  var PLAY_HERE = 'wordrush-play-here', WROTE = 'wordrush-wrote';
  var FLUSH_WAIT_MS = 3000, RELOAD_WAIT_MS = 2000;
  var writer = false, lost = false;
  var letFlushedGo = null;  // resolves the hold on FLUSHED
  var pushing = 0, afterPushes = [];
  var pushed = null;  // path -> the version IndexedDB holds; null: unknown, sync it all

  function warn(text) { console.warn('wordgame: ' + text); }

  var STORE = 'FILE_DATA', DB_VERSION = 21;
  var db = null;

  // Each file and folder under ROOT, with the version the folder gives it now.
  function localFiles() {
    var files = {};
    Object.keys(FOLDER.nodes).forEach(function(path) {
      if (path.lastIndexOf(ROOT + '/', 0) === 0) files[path] = FOLDER.nodes[path].version;
    });
    return files;
  }

  // An entry as the database keeps it (quoted: the names are stored).
  function record(path) {
    var node = FOLDER.nodes[path], entry = {'timestamp': new Date(node.time), 'mode': node.mode};
    if (!FOLDER.isDir(node)) entry['contents'] = node.data ? node.data.slice(0, node.size) : new Uint8Array(0);
    return entry;
  }

  function openDb(then) {
    if (db) return then(null);
    var open;
    try {
      open = indexedDB.open(ROOT, DB_VERSION);
    } catch (e) {
      return then(e);
    }
    open.onupgradeneeded = function() {
      var store = open.result.objectStoreNames.contains(STORE) ? open.transaction.objectStore(STORE)
                                                                 : open.result.createObjectStore(STORE);
      if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', {unique: false});
    };
    open.onsuccess = function() {
      db = open.result;
      then(null);
    };
    open.onerror = function(e) {
      e.preventDefault();
      then(open.error);
    };
  }

  // The folder as the database holds it, put in place of what the game's folder has under ROOT.
  function readAll(then) {
    openDb(function(err) {
      if (err) return then(err);
      var tx, got = {};
      try {
        tx = db.transaction([STORE], 'readonly');
        var cursor = tx.objectStore(STORE).openCursor();
        cursor.onsuccess = function() {
          var c = cursor.result;
          if (!c) return;
          got[c.key] = c.value;
          c.continue();
        };
      } catch (e) {
        return then(e);
      }
      tx.onabort = function() { then(tx.error); };
      tx.oncomplete = function() {
        // Sorted: a folder comes before what it holds.
        Object.keys(got).sort().forEach(function(path) {
          var entry = got[path];
          if (typeof path !== 'string' || path.lastIndexOf(ROOT + '/', 0) !== 0 || !entry || typeof entry['mode'] !== 'number') {
            return warn('an entry of the progress store is not understood and is left alone: ' + path);
          }
          FOLDER.makeFolders(FOLDER.parentOf(path));
          var contents = entry['contents'], node = FOLDER.nodes[path];
          if (!node) node = FOLDER.make(path, entry['mode']);
          node.mode = entry['mode'];
          if (!FOLDER.isDir(node)) {
            node.data = contents instanceof Uint8Array ? contents : new Uint8Array(contents || 0);
            node.size = node.data.length;
          }
          var time = entry['timestamp'];
          node.time = time instanceof Date ? time.getTime() : +time || Date.now();
        });
        then(null);
      };
    });
  }

  function whenPushed(then) {
    if (pushing) afterPushes.push(then);
    else then();
  }

  function pushSettled() {
    if (--pushing) return;
    var waiting = afterPushes;
    afterPushes = [];
    waiting.forEach(function(then) { then(); });
  }

  function pushFailed(why) {
    warn('progress could not be kept in this browser (' + why + ')');
    pushed = null;  // unknown now: the next push writes everything
  }

  // The whole folder, in one strict transaction: what the database holds that the folder does
  // not is deleted, the rest written. For a first push, and after one failed.
  function syncAll() {
    pushing++;
    openDb(function(err) {
      if (err) {
        pushFailed(err);
        return pushSettled();
      }
      var tx, now = localFiles();
      try {
        tx = db.transaction([STORE], 'readwrite', {durability: 'strict'});
        var store = tx.objectStore(STORE), keys = store.getAllKeys();
        keys.onsuccess = function() {
          keys.result.filter(function(path) { return !(path in now); }).sort().reverse()
              .forEach(function(path) { store.delete(path); });
          Object.keys(now).sort().forEach(function(path) { store.put(record(path), path); });
        };
      } catch (e) {
        if (tx) tx.abort();
        pushFailed(e);
        return pushSettled();
      }
      tx.oncomplete = function() {
        pushed = now;
        pushSettled();
      };
      tx.onabort = function() {
        pushFailed(tx.error);
        pushSettled();
      };
    });
  }

  function push() {
    if (!writer) return;
    if (!db || !pushed) return syncAll();
    var now = localFiles(), put = [], gone = [];
    Object.keys(now).forEach(function(path) { if (pushed[path] !== now[path]) put.push(path); });
    Object.keys(pushed).forEach(function(path) { if (!(path in now)) gone.push(path); });
    if (!put.length && !gone.length) return;
    var tx;
    try {
      // Strict: on disk before it completes, as the desktop's file is synced.
      tx = db.transaction([STORE], 'readwrite', {durability: 'strict'});
      var store = tx.objectStore(STORE);
      put.sort().forEach(function(path) { store.put(record(path), path); });
      gone.sort().reverse().forEach(function(path) { store.delete(path); });
    } catch (e) {
      if (tx) tx.abort();
      warn('progress could not be kept in this browser (' + e + '); trying again the slow way');
      pushed = null;
      return syncAll();
    }
    pushed = now;
    pushing++;
    tx.oncomplete = pushSettled;
    tx.onabort = function() {
      pushFailed(tx.error);
      pushSettled();
    };
    if (tx.commit) tx.commit();  // sent now, not when this task ends
  }

  function tellTheGame() {
    // Before main has run, the store reads Module.wgWriter when it is made.
    if (Module['calledRun'] && Module['_wg_progress_taken']) Module['_wg_progress_taken']();
  }

  // Another tab took LOCK over: write nothing more, and let it read once our writes have landed.
  function loseLock() {
    if (lost) return;
    lost = true;
    var wasWriter = writer;
    writer = false;
    Module['wgWriter'] = false;
    forget(WROTE);
    if (wasWriter) tellTheGame();
    whenPushed(function() { if (letFlushedGo) letFlushedGo(); });
  }

  // Holds FLUSHED until LOCK is lost and the pushes are done; `then` once it is held.
  function holdFlushed(then, steal) {
    var timer = null, giveUp = typeof AbortController === 'function' ? new AbortController() : null;
    var options = steal ? {steal: true} : giveUp ? {signal: giveUp.signal} : {};
    if (!steal && giveUp) timer = setTimeout(function() { giveUp.abort(); }, FLUSH_WAIT_MS);
    navigator.locks.request(FLUSHED, options, function() {
      clearTimeout(timer);
      then();
      return new Promise(function(resolve) {
        letFlushedGo = resolve;
        if (lost) whenPushed(resolve);
      });
    }).catch(function(e) {
      if (steal || (e && e.name !== 'AbortError')) {
        warn('the last tab\'s writes were not awaited (' + e + ')');
        then();
        return;
      }
      warn('the last tab to keep the progress did not finish within ' + FLUSH_WAIT_MS + ' ms; taking it over');
      holdFlushed(then, true);
    });
  }

  function remember(key) { try { sessionStorage.setItem(key, '1'); return true; } catch (e) { return false; } }
  function forget(key) { try { sessionStorage.removeItem(key); } catch (e) {} }
  function recall(key) { try { return sessionStorage.getItem(key) === '1'; } catch (e) { return false; } }

  // Settles whether this tab writes, then calls `ready`.
  function claim(ready) {
    if (!navigator.locks) {
      warn('this browser cannot tell its tabs apart (no Web Locks); every tab of the game saves');
      writer = true;
      return ready();
    }
    var playHere = recall(PLAY_HERE), settled = false, waited = null, timer = null;
    forget(PLAY_HERE);
    var options = {ifAvailable: true};
    if (playHere) {
      options = {steal: true};
    } else if (recall(WROTE) && typeof AbortController === 'function') {
      // This tab kept the progress before a reload: the page it was lets go of LOCK a moment late.
      waited = new AbortController();
      options = {signal: waited.signal};
      timer = setTimeout(function() { waited.abort(); }, RELOAD_WAIT_MS);
    }
    function settle(writes) {
      if (settled) return;
      settled = true;
      writer = writes && !lost;
      ready();
    }
    navigator.locks.request(LOCK, options, function(lock) {
      clearTimeout(timer);
      if (!lock) return settle(false);  // another tab keeps the progress
      remember(WROTE);
      holdFlushed(function() { settle(true); });
      return new Promise(function() {});  // held while the page lives
    }).catch(function(e) {
      if (waited && waited.signal.aborted && !settled) {
        forget(WROTE);
        return settle(false);  // still held after the wait: by another tab
      }
      // Taken over by another tab (or refused: then this tab writes nothing, and overwrites nothing).
      if (!(e && e.name === 'AbortError')) warn('progress lock refused (' + e + ')');
      loseLock();
      settle(false);
    });
  }

  Module['preRun'] = (Module['preRun'] || []).concat([function() {
    FOLDER.makeFolders(ROOT);
    addRunDependency('progress');
    claim(function() {
      Module['wgWriter'] = writer;
      readAll(function(err) {
        if (err) warn('progress could not be read from this browser (' + err + ')');
        else pushed = localFiles();  // the folder is what the database holds
        removeRunDependency('progress');
      });
    });
  }]);

  Module['wgPersist'] = push;
  // Reloads the page to keep the progress here (see claim).
  Module['wgPlayHere'] = function() {
    if (!remember(PLAY_HERE)) warn('this browser keeps nothing across a reload; close the other tab to play here');
    location.reload();
  };

  // A phone may kill a hidden page without a word: keep what the game holds before that.
  function flush() {
    if (!writer) return;
    if (Module['calledRun'] && Module['_wg_progress_flush']) Module['_wg_progress_flush']();
    push();
  }
  addEventListener('pagehide', flush);
  document.addEventListener('visibilitychange', function() {
    if (document.visibilityState === 'hidden') flush();
  });
})();
