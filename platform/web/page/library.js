// Linked as a JavaScript library: emscripten's browser helpers hand the page functions it never
// calls (full screen, pointer lock, camera, a 2D canvas, image and audio preloading). Left
// unexported, they are dropped from app.js.
// The frame loop and the start's next task are the page's own, a few lines: emscripten's main
// loop would bring its browser helpers back whole.
mergeInto(LibraryManager.library, {
  $Browser__postset: '',
  $wgFrames: {asked: false, paused: false, stopped: false, ask: null},
  wg_frames_run__deps: ['$wgFrames', '$callUserCallback', '$getWasmTableEntry'],
  wg_frames_run: function(tick) {
    var run = getWasmTableEntry(tick);
    function frame() {
      wgFrames.asked = false;
      if (wgFrames.paused || wgFrames.stopped) return;
      wgFrames.ask();
      callUserCallback(function() { run(0); });
    }
    wgFrames.ask = function() {
      if (wgFrames.asked || wgFrames.paused || wgFrames.stopped) return;
      wgFrames.asked = true;
      requestAnimationFrame(frame);
    };
    wgFrames.ask();
  },
  wg_frames_pause__deps: ['$wgFrames'],
  wg_frames_pause: function() { wgFrames.paused = true; },
  wg_frames_resume__deps: ['$wgFrames'],
  wg_frames_resume: function() {
    wgFrames.paused = false;
    if (wgFrames.ask) wgFrames.ask();
  },
  wg_frames_stop__deps: ['$wgFrames'],
  wg_frames_stop: function() { wgFrames.stopped = true; },
  wg_call_soon__deps: ['$callUserCallback', '$getWasmTableEntry'],
  wg_call_soon: function(func, arg) {
    setTimeout(function() { callUserCallback(function() { getWasmTableEntry(func)(arg); }); }, 0);
  },
});
