// Runs inside the game's module before it starts: the address's query becomes the command line
// (?seed=3&category=Animals gives --seed 3 --category Animals). The progress folder is
// progress.js's.
(function() {
  var args = ['--data-dir', '/progress'];
  new URLSearchParams(location.search).forEach(function(value, name) {
    if (!/^[a-z][a-z-]*$/.test(name)) return;
    args.push('--' + name);
    if (value !== '') args.push(value);
  });
  Module['arguments'] = args;
})();
