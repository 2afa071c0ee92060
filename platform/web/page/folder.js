// The game's files in the browser, in place of emscripten's file system: one folder tree in
// memory (FOLDER.nodes: full path -> node) under the C library's own calls, so the desktop's file
// code runs here unchanged. The content and fonts are views into the data file the page
// downloaded (content.js); the progress folder is kept in IndexedDB by progress.js.
// - Paths are from "/" (the only working folder); there are no links, owners or permissions.
// - A node: {mode, time (ms), data (Uint8Array, its first `size` bytes are the file), size, id,
//   version}; a folder has no data. Every change gives the node a new version: progress.js pushes
//   the paths whose version it has not pushed yet.
// - Standard output and error go to the page's print and printErr, line by line, as before.
mergeInto(LibraryManager.library, {
  $FOLDER__deps: ['$SYSCALLS'],
  $FOLDER: {
    nodes: {},
    fds: {},
    nextFd: 3,
    versions: 0,
    ids: 0,
    path: function(ptr) {
      var parts = [];
      UTF8ToString(ptr).split('/').forEach(function(part) {
        if (part === '..') parts.pop();
        else if (part && part !== '.') parts.push(part);
      });
      return '/' + parts.join('/');
    },
    parentOf: function(path) { return path.slice(0, path.lastIndexOf('/')) || '/'; },
    isDir: function(node) { return (node.mode & {{{ cDefine('S_IFMT') }}}) === {{{ cDefine('S_IFDIR') }}}; },
    changed: function(node) {
      node.time = Date.now();
      node.version = ++FOLDER.versions;
    },
    // A new file (with `data`) or folder at `path`, whose parent is there.
    make: function(path, mode, data) {
      var node = {mode: mode, data: data || null, size: data ? data.length : 0, id: ++FOLDER.ids};
      FOLDER.changed(node);
      return FOLDER.nodes[path] = node;
    },
    // The folder and the ones above it, as far as they are missing.
    makeFolders: function(path) {
      if (FOLDER.nodes[path]) return;
      if (path !== '/') FOLDER.makeFolders(FOLDER.parentOf(path));
      FOLDER.make(path, {{{ cDefine('S_IFDIR') }}} | 493);  // 0755
    },
    // Why an entry cannot be made at `path` (a negative errno), or 0.
    noRoom: function(path) {
      var parent = FOLDER.nodes[FOLDER.parentOf(path)];
      return !parent ? -{{{ cDefine('ENOENT') }}} : !FOLDER.isDir(parent) ? -{{{ cDefine('ENOTDIR') }}} : 0;
    },
    names: function(path) {
      var prefix = path === '/' ? '/' : path + '/';
      return Object.keys(FOLDER.nodes).filter(function(p) {
        return p.length > prefix.length && p.lastIndexOf(prefix, 0) === 0 && p.indexOf('/', prefix.length) < 0;
      }).map(function(p) { return p.slice(prefix.length); });
    },
    stat: function(node, buf) {
      if (!node) return -{{{ cDefine('ENOENT') }}};
      var stat = {dev: 1, ino: node.id, mode: node.mode, nlink: 1, uid: 0, gid: 0, rdev: 0, size: node.size,
                  blocks: Math.ceil(node.size / 512), time: node.time / 1000 | 0};
      {{{ makeSetValue('buf', C_STRUCTS.stat.st_dev, 'stat.dev', 'i32') }}};
      {{{ makeSetValue('buf', C_STRUCTS.stat.__st_dev_padding, '0', 'i32') }}};
      {{{ makeSetValue('buf', C_STRUCTS.stat.__st_ino_truncated, 'stat.ino', 'i32') }}};
      {{{ makeSetValue('buf', C_STRUCTS.stat.st_mode, 'stat.mode', 'i32') }}};
      {{{ makeSetValue('buf', C_STRUCTS.stat.st_nlink, 'stat.nlink', 'i32') }}};
      {{{ makeSetValue('buf', C_STRUCTS.stat.st_uid, 'stat.uid', 'i32') }}};
      {{{ makeSetValue('buf', C_STRUCTS.stat.st_gid, 'stat.gid', 'i32') }}};
      {{{ makeSetValue('buf', C_STRUCTS.stat.st_rdev, 'stat.rdev', 'i32') }}};
      {{{ makeSetValue('buf', C_STRUCTS.stat.__st_rdev_padding, '0', 'i32') }}};
      {{{ makeSetValue('buf', C_STRUCTS.stat.st_size, 'stat.size', 'i64') }}};
      {{{ makeSetValue('buf', C_STRUCTS.stat.st_blksize, '4096', 'i32') }}};
      {{{ makeSetValue('buf', C_STRUCTS.stat.st_blocks, 'stat.blocks', 'i32') }}};
      {{{ makeSetValue('buf', C_STRUCTS.stat.st_atim.tv_sec, 'stat.time', 'i32') }}};
      {{{ makeSetValue('buf', C_STRUCTS.stat.st_atim.tv_nsec, '0', 'i32') }}};
      {{{ makeSetValue('buf', C_STRUCTS.stat.st_mtim.tv_sec, 'stat.time', 'i32') }}};
      {{{ makeSetValue('buf', C_STRUCTS.stat.st_mtim.tv_nsec, '0', 'i32') }}};
      {{{ makeSetValue('buf', C_STRUCTS.stat.st_ctim.tv_sec, 'stat.time', 'i32') }}};
      {{{ makeSetValue('buf', C_STRUCTS.stat.st_ctim.tv_nsec, '0', 'i32') }}};
      {{{ makeSetValue('buf', C_STRUCTS.stat.st_ino, 'stat.ino', 'i64') }}};
      return 0;
    },
  },

  __syscall_open__deps: ['$FOLDER'],
  __syscall_open: function(pathPtr, flags, varargs) {
    var path = FOLDER.path(pathPtr), node = FOLDER.nodes[path], access = flags & {{{ cDefine('O_ACCMODE') }}};
    if (node && (flags & {{{ cDefine('O_CREAT') }}}) && (flags & {{{ cDefine('O_EXCL') }}})) return -{{{ cDefine('EEXIST') }}};
    if (!node) {
      if (!(flags & {{{ cDefine('O_CREAT') }}})) return -{{{ cDefine('ENOENT') }}};
      var refused = FOLDER.noRoom(path);
      if (refused) return refused;
      var mode = varargs ? {{{ makeGetValue('varargs', 0, 'i32') }}} : 420;
      node = FOLDER.make(path, {{{ cDefine('S_IFREG') }}} | (mode & 4095 & ~18));  // umask 022
    } else if (FOLDER.isDir(node)) {
      if (access !== {{{ cDefine('O_RDONLY') }}}) return -{{{ cDefine('EISDIR') }}};
    } else if (flags & {{{ cDefine('O_DIRECTORY') }}}) {
      return -{{{ cDefine('ENOTDIR') }}};
    } else if ((flags & {{{ cDefine('O_TRUNC') }}}) && access !== {{{ cDefine('O_RDONLY') }}}) {
      node.data = null;
      node.size = 0;
      FOLDER.changed(node);
    }
    var fd = FOLDER.nextFd++;
    FOLDER.fds[fd] = {path: path, node: node, pos: 0, access: access, append: flags & {{{ cDefine('O_APPEND') }}}};
    return fd;
  },

  fd_read__deps: ['$FOLDER'],
  fd_read: function(fd, iov, iovcnt, pnum) {
    var f = FOLDER.fds[fd];
    if (!f || f.access === {{{ cDefine('O_WRONLY') }}}) return {{{ cDefine('EBADF') }}};
    if (FOLDER.isDir(f.node)) return {{{ cDefine('EISDIR') }}};
    var num = 0;
    for (var i = 0; i < iovcnt; i++) {
      var ptr = {{{ makeGetValue('iov', C_STRUCTS.iovec.iov_base, 'i32') }}};
      var len = {{{ makeGetValue('iov', C_STRUCTS.iovec.iov_len, 'i32') }}};
      iov += {{{ C_STRUCTS.iovec.__size__ }}};
      var n = Math.max(0, Math.min(len, f.node.size - f.pos));
      if (n) HEAPU8.set(f.node.data.subarray(f.pos, f.pos + n), ptr);
      f.pos += n;
      num += n;
      if (n < len) break;
    }
    {{{ makeSetValue('pnum', 0, 'num', 'i32') }}};
    return 0;
  },

  fd_write__deps: ['$FOLDER'],
  fd_write: function(fd, iov, iovcnt, pnum) {
    var f = FOLDER.fds[fd], num = 0;
    if (!f && fd !== 1 && fd !== 2) return {{{ cDefine('EBADF') }}};
    if (f && f.access === {{{ cDefine('O_RDONLY') }}}) return {{{ cDefine('EBADF') }}};
    for (var i = 0; i < iovcnt; i++) {
      var ptr = {{{ makeGetValue('iov', C_STRUCTS.iovec.iov_base, 'i32') }}};
      var len = {{{ makeGetValue('iov', C_STRUCTS.iovec.iov_len, 'i32') }}};
      iov += {{{ C_STRUCTS.iovec.__size__ }}};
      num += len;
      if (!f) {
        for (var j = 0; j < len; j++) SYSCALLS.printChar(fd, HEAPU8[ptr + j]);
        continue;
      }
      var node = f.node;
      if (f.append) f.pos = node.size;
      var end = f.pos + len;
      if (!node.data || end > node.data.length) {
        var grown = new Uint8Array(Math.max(end, node.data ? node.data.length * 2 : 256));
        if (node.data) grown.set(node.data.subarray(0, node.size));
        node.data = grown;
      }
      node.data.set(HEAPU8.subarray(ptr, ptr + len), f.pos);
      f.pos = end;
      node.size = Math.max(node.size, end);
      FOLDER.changed(node);
    }
    {{{ makeSetValue('pnum', 0, 'num', 'i32') }}};
    return 0;
  },

  fd_seek__deps: ['$FOLDER'],
  fd_seek: function(fd, {{{ defineI64Param('offset') }}}, whence, newOffset) {
    {{{ receiveI64ParamAsI32s('offset') }}}
    var f = FOLDER.fds[fd];
    if (!f) return {{{ cDefine('EBADF') }}};
    var pos = offset_high * 0x100000000 + (offset_low >>> 0) +
              (whence === {{{ cDefine('SEEK_CUR') }}} ? f.pos : whence === {{{ cDefine('SEEK_END') }}} ? f.node.size : 0);
    if (pos < 0 || pos >= 0x20000000000000) return {{{ cDefine('EINVAL') }}};
    f.pos = pos;
    if (!pos) f.names = null;  // rewinddir: the folder is listed again
    {{{ makeSetValue('newOffset', '0', 'pos', 'i64') }}};
    return 0;
  },

  fd_close__deps: ['$FOLDER'],
  fd_close: function(fd) {
    if (!FOLDER.fds[fd]) return fd >= 0 && fd <= 2 ? 0 : {{{ cDefine('EBADF') }}};
    delete FOLDER.fds[fd];
    return 0;
  },

  // Nothing to sync: progress.js makes each save durable in IndexedDB.
  fd_sync__deps: ['$FOLDER'],
  fd_sync: function(fd) { return FOLDER.fds[fd] ? 0 : {{{ cDefine('EBADF') }}}; },

  __syscall_stat64__deps: ['$FOLDER'],
  __syscall_stat64: function(path, buf) { return FOLDER.stat(FOLDER.nodes[FOLDER.path(path)], buf); },
  __syscall_lstat64__deps: ['$FOLDER'],
  __syscall_lstat64: function(path, buf) { return FOLDER.stat(FOLDER.nodes[FOLDER.path(path)], buf); },
  __syscall_fstat64__deps: ['$FOLDER'],
  __syscall_fstat64: function(fd, buf) {
    var f = FOLDER.fds[fd];
    return f ? FOLDER.stat(f.node, buf) : -{{{ cDefine('EBADF') }}};
  },
  __syscall_fstatat64__deps: ['$FOLDER'],
  __syscall_fstatat64: function(dirfd, path, buf, flags) {
    if ((flags & {{{ cDefine('AT_EMPTY_PATH') }}}) && !HEAPU8[path]) {
      var f = FOLDER.fds[dirfd];
      return f ? FOLDER.stat(f.node, buf) : -{{{ cDefine('EBADF') }}};
    }
    return FOLDER.stat(FOLDER.nodes[FOLDER.path(path)], buf);
  },
  __syscall_faccessat__deps: ['$FOLDER'],
  __syscall_faccessat: function(dirfd, path, amode, flags) {
    return FOLDER.nodes[FOLDER.path(path)] ? 0 : -{{{ cDefine('ENOENT') }}};
  },
  __syscall_readlink__deps: ['$FOLDER'],
  __syscall_readlink: function(path, buf, size) {
    return FOLDER.nodes[FOLDER.path(path)] ? -{{{ cDefine('EINVAL') }}} : -{{{ cDefine('ENOENT') }}};
  },
  __syscall_getcwd: function(buf, size) {
    if (size < 2) return -{{{ cDefine('ERANGE') }}};
    {{{ makeSetValue('buf', 0, '0x2f', 'i16') }}};  // "/" and its end
    return buf;
  },

  __syscall_mkdir__deps: ['$FOLDER'],
  __syscall_mkdir: function(pathPtr, mode) {
    var path = FOLDER.path(pathPtr);
    if (FOLDER.nodes[path]) return -{{{ cDefine('EEXIST') }}};
    var refused = FOLDER.noRoom(path);
    if (refused) return refused;
    FOLDER.make(path, {{{ cDefine('S_IFDIR') }}} | (mode & 4095 & ~18));
    return 0;
  },
  __syscall_rmdir__deps: ['$FOLDER'],
  __syscall_rmdir: function(pathPtr) {
    var path = FOLDER.path(pathPtr), node = FOLDER.nodes[path];
    if (!node) return -{{{ cDefine('ENOENT') }}};
    if (!FOLDER.isDir(node)) return -{{{ cDefine('ENOTDIR') }}};
    if (path === '/') return -{{{ cDefine('EBUSY') }}};
    if (FOLDER.names(path).length) return -{{{ cDefine('ENOTEMPTY') }}};
    delete FOLDER.nodes[path];
    return 0;
  },
  __syscall_unlink__deps: ['$FOLDER'],
  __syscall_unlink: function(pathPtr) {
    var path = FOLDER.path(pathPtr), node = FOLDER.nodes[path];
    if (!node) return -{{{ cDefine('ENOENT') }}};
    if (FOLDER.isDir(node)) return -{{{ cDefine('EISDIR') }}};
    delete FOLDER.nodes[path];
    return 0;
  },
  // As on a disk: a file replaces a file, a folder an empty folder, everything under a folder moves with it.
  __syscall_rename__deps: ['$FOLDER'],
  __syscall_rename: function(fromPtr, toPtr) {
    var from = FOLDER.path(fromPtr), to = FOLDER.path(toPtr), nodes = FOLDER.nodes, node = nodes[from], there = nodes[to];
    if (!node) return -{{{ cDefine('ENOENT') }}};
    if (from === to) return 0;
    var refused = FOLDER.noRoom(to);
    if (refused) return refused;
    var dir = FOLDER.isDir(node);
    if (dir && to.lastIndexOf(from + '/', 0) === 0) return -{{{ cDefine('EINVAL') }}};
    if (there) {
      if (FOLDER.isDir(there) !== dir) return dir ? -{{{ cDefine('ENOTDIR') }}} : -{{{ cDefine('EISDIR') }}};
      if (dir && FOLDER.names(to).length) return -{{{ cDefine('ENOTEMPTY') }}};
    }
    var moved = [from];
    if (dir) moved = moved.concat(Object.keys(nodes).filter(function(p) { return p.lastIndexOf(from + '/', 0) === 0; }));
    moved.forEach(function(p) {
      var n = nodes[p];
      delete nodes[p];
      n.version = ++FOLDER.versions;  // a new entry where it lands
      nodes[to + p.slice(from.length)] = n;
    });
    return 0;
  },

  __syscall_getdents64__deps: ['$FOLDER'],
  __syscall_getdents64: function(fd, dirp, count) {
    var f = FOLDER.fds[fd];
    if (!f) return -{{{ cDefine('EBADF') }}};
    if (!FOLDER.isDir(f.node)) return -{{{ cDefine('ENOTDIR') }}};
    if (!f.names) f.names = ['.', '..'].concat(FOLDER.names(f.path));
    var size = {{{ C_STRUCTS.dirent.__size__ }}}, pos = 0;
    while (f.pos < f.names.length && pos + size <= count) {
      var name = f.names[f.pos], child = FOLDER.nodes[f.path === '/' ? '/' + name : f.path + '/' + name];
      var type = !child || FOLDER.isDir(child) ? 4 : 8;  // DT_DIR, DT_REG
      {{{ makeSetValue('dirp + pos', C_STRUCTS.dirent.d_ino, 'child ? child.id : 1', 'i64') }}};
      {{{ makeSetValue('dirp + pos', C_STRUCTS.dirent.d_off, '(f.pos + 1) * size', 'i64') }}};
      {{{ makeSetValue('dirp + pos', C_STRUCTS.dirent.d_reclen, 'size', 'i16') }}};
      {{{ makeSetValue('dirp + pos', C_STRUCTS.dirent.d_type, 'type', 'i8') }}};
      stringToUTF8(name, dirp + pos + {{{ C_STRUCTS.dirent.d_name }}}, 256);
      pos += size;
      f.pos++;
    }
    return pos;
  },
});
