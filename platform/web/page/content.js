// The content and fonts: the data file the page downloaded, each file a view into it, placed in
// the game's folder (folder.js) as the build's index says (WG_DATA_FILES, from pack_data.py).
Module['preRun'] = (Module['preRun'] || []).concat([function() {
  var data = new Uint8Array(Module['wgData'] || 0), last = WG_DATA_FILES[WG_DATA_FILES.length - 1];
  FOLDER.makeFolders('/');
  if (last && data.length < last[2]) throw new Error('app.data holds ' + data.length + ' bytes of this build\'s ' + last[2]);
  WG_DATA_FILES.forEach(function(file) {
    FOLDER.makeFolders(FOLDER.parentOf(file[0]));
    FOLDER.make(file[0], 33188, data.subarray(file[1], file[2]));  // a regular file, 0644
  });
}]);
