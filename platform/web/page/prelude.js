// Runs inside the game's module before it starts: the progress folder lives on IndexedDB and
// is read back before main runs; the address's query becomes the command line
// (?seed=3&category=Animals gives --seed 3 --category Animals).
(function() {
  var args = ['--data-dir', '/progress'];
  new URLSearchParams(location.search).forEach(function(value, name) {
    if (!/^[a-z][a-z-]*$/.test(name)) return;
    args.push('--' + name);
    if (value !== '') args.push(value);
  });
  Module['arguments'] = args;

  Module['preRun'] = (Module['preRun'] || []).concat([function() {
    FS.mkdir('/progress');
    FS.mount(IDBFS, {}, '/progress');
    addRunDependency('progress');
    FS.syncfs(true, function(err) {
      if (err) console.warn('wordgame: progress could not be read from this browser (' + err + ')');
      removeRunDependency('progress');
    });
  }]);

  // One push to IndexedDB at a time; one asked for meanwhile runs right after.
  var pushing = false, again = false;
  Module['wgPersist'] = function() {
    if (pushing) { again = true; return; }
    pushing = true;
    FS.syncfs(false, function(err) {
      pushing = false;
      if (err) console.warn('wordgame: progress could not be kept in this browser (' + err + ')');
      if (again) { again = false; Module['wgPersist'](); }
    });
  };
})();
