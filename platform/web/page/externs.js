/**
 * @fileoverview Browser names the page's scripts use that the closure compiler's own externs
 * lack: without these it would rename them (or refuse the script).
 * @externs
 */

/** @type {!Storage} */
var sessionStorage;

/** @record */
function LockOptions() {}
/** @type {boolean|undefined} */
LockOptions.prototype.ifAvailable;
/** @type {boolean|undefined} */
LockOptions.prototype.steal;
/** @type {!AbortSignal|undefined} */
LockOptions.prototype.signal;

/** @constructor */
function LockManager() {}
/**
 * @param {string} name
 * @param {!LockOptions} options
 * @param {function(?Object): *} callback
 * @return {!Promise<*>}
 */
LockManager.prototype.request = function(name, options, callback) {};

/** @type {!LockManager|undefined} */
Navigator.prototype.locks;
