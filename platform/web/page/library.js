// Linked as a JavaScript library: emscripten's browser helpers hand the page functions it never
// calls (full screen, pointer lock, camera, a 2D canvas, image and audio preloading). Left
// unexported, they are dropped from app.js.
mergeInto(LibraryManager.library, {
  $Browser__postset: '',
});
