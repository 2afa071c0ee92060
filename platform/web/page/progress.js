// The progress folder in the browser: /progress, emscripten's IDBFS, kept by one tab at a time.
// - Runs inside the game's module before main: it settles whether this tab may write, then reads
//   the folder back from IndexedDB.
// - The writing tab holds the Web Lock LOCK for as long as it lives. A tab that finds it held
//   reads the progress and writes nothing (the game's notice says the game is open elsewhere and
//   offers to play here). Playing here reloads the page, which then takes LOCK over; the tab that
//   held it stops writing at once, and the game there says so.
// - A new writer reads only once the old one's last write has landed: a writer also holds FLUSHED
//   and lets go of it only after losing LOCK and finishing the writes it had begun; a frozen tab
//   that does not let go within FLUSH_WAIT_MS loses it anyway.
// - A writer pushes each save to IndexedDB at once: one transaction, made and committed in the
//   task of the save, with what changed since the last push (IDBFS's own sync first reads the
//   whole database back, over several tasks, and a page closed meanwhile lost the save). It
//   pushes again when the page is hidden or left.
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
  var pushed = null;  // path -> {node, time} as IndexedDB holds it; null: unknown, sync it all

  function warn(text) { console.warn('wordgame: ' + text); }

  // Files and folders under ROOT as MEMFS holds them now.
  function localFiles() {
    var files = {}, check = [ROOT];
    while (check.length) {
      var dir = check.pop();
      FS.readdir(dir).forEach(function(name) {
        if (name === '.' || name === '..') return;
        var path = dir + '/' + name, node = FS.lookupPath(path).node;
        if (FS.isDir(node.mode)) check.push(path);
        files[path] = {node: node, time: FS.stat(path).mtime.getTime()};
      });
    }
    return files;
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

  // The whole folder the slow way, as a fallback when the database is not open yet or a push failed.
  function syncAll() {
    pushing++;
    FS.syncfs(false, function(err) {
      if (err) warn('progress could not be kept in this browser (' + err + ')');
      else pushed = localFiles();
      pushSettled();
    });
  }

  function push() {
    if (!writer) return;
    var db = IDBFS.dbs[ROOT];
    if (!db || !pushed) return syncAll();
    var now = localFiles(), put = [], gone = [];
    Object.keys(now).forEach(function(path) {
      var was = pushed[path];
      if (!was || was.node !== now[path].node || was.time !== now[path].time) put.push(path);
    });
    Object.keys(pushed).forEach(function(path) { if (!now[path]) gone.push(path); });
    if (!put.length && !gone.length) return;
    var tx;
    try {
      // Strict: on disk before it completes, as the desktop's file is synced.
      tx = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite', {durability: 'strict'});
      var store = tx.objectStore(IDBFS.DB_STORE_NAME);
      put.sort().forEach(function(path) {
        IDBFS.loadLocalEntry(path, function(err, entry) {  // answers at once
          if (err) throw err;
          store.put(entry, path);
        });
      });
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
      warn('progress could not be kept in this browser (' + tx.error + ')');
      pushed = null;  // unknown now: the next push syncs everything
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
    FS.mkdir(ROOT);
    FS.mount(IDBFS, {}, ROOT);
    addRunDependency('progress');
    claim(function() {
      Module['wgWriter'] = writer;
      FS.syncfs(true, function(err) {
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
