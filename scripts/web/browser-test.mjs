// Drives the web build in headless Chromium as a phone (390x844, pixel ratio 3, touch): the page
// loads with no console errors, a game is played by real touch taps (the game's bot only says
// where), the picture is not blank, a reload keeps the progress, the game starts offline, a
// hidden page runs no frames; two tabs keep the progress one at a time, and a page closed at the
// winning tap keeps the level-up; then a WebGL1-only browser draws it, centred on a wide screen;
// last, a phone at a quarter of the CPU speed plays a game twice, its slowest frames printed by phase.
// Usage: node browser-test.mjs SITE_DIR [SHOTS_DIR]
import {execFileSync, spawn} from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';

const site = path.resolve(process.argv[2] || 'build/web/site');
const shots = path.resolve(process.argv[3] || path.join(site, '..', 'shots'));
const PHONE = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const ANDROID = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
    'Chrome/156.0.0.0 Mobile Safari/537.36';
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures++;
}

// Headless Chromium drawing with its software GPU; `gl` in place of ANGLE's SwiftShader.
const chromium = (gl = ['--use-angle=swiftshader']) => puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--enable-unsafe-swiftshader', ...gl],
});

function freePort() {
  return new Promise((resolve, reject) => {
    const s = net.createServer();
    s.on('error', reject);
    s.listen(0, '127.0.0.1', () => {
      const {port} = s.address();
      s.close(() => resolve(port));
    });
  });
}

// Every file the local server sent, by path without the query, and how often.
const served = new Map();

async function serve(port) {
  // Served as a host would (compressed, with cache headers), as scripts/play --web does.
  const server = spawn('python3', [path.join(path.dirname(fileURLToPath(import.meta.url)), 'serve.py'), site, String(port)],
      {stdio: ['ignore', 'pipe', 'pipe']});
  let rest = '';
  server.stderr.on('data', (chunk) => {
    const text = rest + chunk;
    const lines = text.split('\n');
    rest = lines.pop();
    for (const line of lines) {
      // Downloads only: a revalidation (304, no body) of a browser's own icon fetch is no second copy.
      const m = /"GET ([^ ?"]+)[^ "]* HTTP\/[0-9.]+" 200/.exec(line);
      if (m) served.set(m[1], (served.get(m[1]) || 0) + 1);
    }
  });
  // Up once it says so: a probe of the port could still meet the server just stopped.
  const up = await new Promise((resolve) => {
    let said = '';
    server.stdout.on('data', (chunk) => {
      said += chunk;
      if (said.includes('Serving')) resolve(true);
    });
    server.on('exit', () => resolve(false));
    setTimeout(() => resolve(false), 30000);
  });
  if (up) return server;
  server.kill();
  throw new Error('the local server did not start');
}

// Evaluates over raw CDP, which is not a user gesture (page.evaluate would unlock audio itself).
async function quietly(cdp, expression) {
  const r = await cdp.send('Runtime.evaluate', {expression, returnByValue: true, awaitPromise: true});
  if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.exception?.description}`);
  return r.result.value;
}

// Polls over raw CDP too: puppeteer's waitForFunction would count as a gesture.
async function waitStarted(cdp, what) {
  const until = Date.now() + 60000;
  const started = 'document.getElementById("overlay")?.classList.contains("gone") === true';
  while (!(await quietly(cdp, started).catch(() => false))) {
    if (Date.now() > until) throw new Error(`${what}: the game did not start within a minute`);
    await sleep(50);
  }
  check(true, `${what}: the game started`);
}

// Where a page export puts its button, in page pixels (null when it shows none): the export
// writes the drawable's xy from its bottom-left corner and answers 1.
const pointOf = (exported) => `(() => {
  const p = Module._malloc(8), got = Module.${exported}(p);
  const x = Module.HEAPF32[p >> 2], y = Module.HEAPF32[(p >> 2) + 1];
  Module._free(p);
  if (got !== 1) return null;
  const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
  return {x: r.left + x * r.width / c.width, y: r.top + (c.height - y) * r.height / c.height};
})()`;

const prefs = (cdp) => quietly(cdp, 'Module.UTF8ToString(Module._wg_prefs_dump())');

// What differs between two dumps, line by line: "Coins=30 -> Coins=35".
function changedLines(was, now) {
  const a = was.split('\n').filter(Boolean), b = now.split('\n').filter(Boolean);
  return [...a.filter((l) => !b.includes(l)).map((l) => l + ' ->'), ...b.filter((l) => !a.includes(l)).map((l) => '-> ' + l)].join(', ');
}

// The progress once it has stood still for 1.5 s (at most 30 s): what a reload must find.
async function settledPrefs(cdp) {
  let last = await prefs(cdp), since = Date.now();
  const until = since + 30000;
  while (Date.now() < until && Date.now() - since < 1500) {
    await sleep(100);
    const now = await prefs(cdp);
    if (now !== last) [last, since] = [now, Date.now()];
  }
  return last;
}

// A PNG read in a blank page: its first pixel, and how much of it differs from that pixel.
async function pngLook(browser, png) {
  const page = await browser.newPage();
  const look = await page.evaluate(async (data) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + data;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const px = g.getImageData(0, 0, c.width, c.height).data;
    let differ = 0;
    for (let i = 0; i < px.length; i += 4) {
      if (Math.abs(px[i] - px[0]) + Math.abs(px[i + 1] - px[1]) + Math.abs(px[i + 2] - px[2]) > 24) differ++;
    }
    return {first: Array.from(px.slice(0, 3)), share: differ / (px.length / 4)};
  }, Buffer.from(png).toString('base64'));
  await page.close();
  return look;
}
const busyShare = async (browser, png) => (await pngLook(browser, png)).share;
const firstPixel = async (browser, png) => (await pngLook(browser, png)).first;

async function shot(page, browser, name) {
  const png = await page.screenshot({path: path.join(shots, name)});
  const share = await busyShare(browser, png);
  check(share > 0.02, `${name}: ${(share * 100).toFixed(1)}% of the screen is drawn on`);
}

// Taps where the bot aims, through the browser's touch events, until its game is over.
async function playByTouch(page, cdp, seconds) {
  await quietly(cdp, 'Module._wg_bot_start(), Module.wgTap = Module._malloc(8), true');
  const until = Date.now() + seconds * 1000;
  let taps = 0, over = false, midGameShot = false;
  while (Date.now() < until) {
    const aim = await quietly(cdp, `(() => {
      const got = Module._wg_bot_take_tap(Module.wgTap);
      if (got !== 1) return {got};
      const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
      const x = Module.HEAPF32[Module.wgTap >> 2], y = Module.HEAPF32[(Module.wgTap >> 2) + 1];
      return {got, x: r.left + x * r.width / c.width, y: r.top + (c.height - y) * r.height / c.height};
    })()`);
    if (aim.got === 2) { over = true; break; }
    if (aim.got === 1) {
      await page.touchscreen.tap(aim.x, aim.y);
      taps++;
      if (taps === 4 && !midGameShot) {
        midGameShot = true;
        await page.screenshot({path: path.join(shots, 'web-game.png')});
      }
    }
    await sleep(15);
  }
  return {taps, over};
}

// What a first visit downloads, gzip -9, within bounds just above where the phone build stands
// now, so that it cannot grow unseen (the aim is 200 KB of code and 250 in all).
const CODE_LIMIT_KB = 213, FIRST_VISIT_LIMIT_KB = 237;
// Counted by gzip -9 itself, as scripts/web/sizes counts: node's zlib reads about 1 KB more.
const gzipKb = (files) => files.reduce((t, f) => t + execFileSync('gzip', ['-9', '-c', path.join(site, f)], {maxBuffer: 1 << 26}).length, 0) / 1024;
const code = gzipKb(['app.wasm', 'app.js']);
const firstVisit = code + gzipKb(['app.data', 'index.html', 'manifest.json', 'sw.js', 'icon-192.png', 'icon-512.png',
                                   'icon-maskable-512.png']);
check(code <= CODE_LIMIT_KB, `code ${code.toFixed(1)} KB gzip, at most ${CODE_LIMIT_KB}`);
check(firstVisit <= FIRST_VISIT_LIMIT_KB, `first visit ${firstVisit.toFixed(1)} KB gzip, at most ${FIRST_VISIT_LIMIT_KB}`);

const port = await freePort();
let server = await serve(port);

// The host: each encoding as asked, the code's exact type, revalidation by tag, nothing outside
// the site.
{
  const at = (file, headers) => fetch(`http://127.0.0.1:${port}/${file}`, {headers});
  const wasm = fs.statSync(path.join(site, 'app.wasm')).size;
  const got = {};
  for (const ask of ['br, gzip', 'gzip', 'identity']) {
    const r = await at('app.wasm', {'Accept-Encoding': ask});
    const body = Buffer.from(await r.arrayBuffer());  // fetch decodes what it was sent
    got[ask] = [r.headers.get('content-encoding') || 'none', r.headers.get('content-type'), body.length === wasm];
  }
  const first = await at('index.html', {});
  const again = await at('index.html', {'If-None-Match': first.headers.get('etag')});
  const outside = await at('..%2f..%2fCMakeCache.txt', {});
  check(got['br, gzip'][0] === 'br' && got.gzip[0] === 'gzip' && got.identity[0] === 'none' &&
        Object.values(got).every(([, type, whole]) => type === 'application/wasm' && whole) &&
        first.headers.get('cache-control') === 'no-cache' && again.status === 304 && outside.status === 404,
        `the host sends brotli, gzip or plain as asked (${Object.values(got).map((g) => g[0]).join(', ')}), ` +
        `application/wasm, and revalidates (${first.headers.get('cache-control')}, then ${again.status}; outside ${outside.status})`);
  served.clear();
}
fs.mkdirSync(shots, {recursive: true});
const browser = await chromium();
const errors = [];
const lines = [];  // every console line of the phone's page: {type, text}
try {
  const page = await browser.newPage();
  await page.emulate({viewport: PHONE, userAgent: ANDROID});
  page.on('console', (m) => {
    lines.push({type: m.type(), text: m.text()});
    if (m.type() === 'error') errors.push(m.text());
  });
  page.on('pageerror', (e) => errors.push(String(e)));
  const cdp = await page.createCDPSession();
  const url = `http://127.0.0.1:${port}/index.html?seed=7`;
  // The phone's vibrator, written down: each right letter asks for a short pulse.
  await page.evaluateOnNewDocument(() => {
    window.wgVibrations = [];
    navigator.vibrate = (ms) => { window.wgVibrations.push(ms); return true; };
  });

  // The loading bar, watched on a slow line: every width it shows, in order.
  await page.evaluateOnNewDocument(() => {
    window.wgBar = [];
    new MutationObserver(() => {
      const fill = document.getElementById('fill');
      if (fill) window.wgBar.push(parseFloat(fill.style.width) || 0);
    }).observe(document, {subtree: true, attributes: true, attributeFilter: ['style']});
  });
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions',
                 {offline: false, latency: 20, downloadThroughput: 1024 * 1024, uploadThroughput: 1024 * 1024});
  const t0 = Date.now();
  await page.goto(url, {waitUntil: 'load'});
  // The loading cover pinched larger: the game, which cannot be pinched, starts at 1x all the same.
  const coverUp = await quietly(cdp, '!document.getElementById("overlay").classList.contains("gone")');
  if (coverUp) await cdp.send('Emulation.setPageScaleFactor', {pageScaleFactor: 2});
  await waitStarted(cdp, 'first visit');
  if (coverUp) {
    await sleep(300);
    const scale = await quietly(cdp, 'visualViewport.scale');
    check(scale === 1, `a loading cover pinched to 2x: the game starts at ${scale}x`);
  } else {
    console.log('     the loading cover was gone before it could be pinched: its zoom not checked');
  }
  // The game's first frames: its start-up screen and the loading cover behind the title.
  const firstFrames = await firstPixel(browser, await page.screenshot({clip: {x: 0, y: 0, width: 4, height: 4}}));
  await cdp.send('Network.emulateNetworkConditions', {offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
  const bar = await quietly(cdp, `(() => {
    const t = (f) => performance.getEntriesByName(new URL(f, location).href)[0];
    return {widths: window.wgBar, load: Module.wgLoad, wasmStart: t('app.wasm').startTime, jsEnd: t('app.js').responseEnd}; })()`);
  const bytes = ['app.js', 'app.wasm', 'app.data'].reduce((n, f) => n + fs.statSync(path.join(site, f)).size, 0);
  const rising = bar.widths.every((w, i) => i === 0 || w >= bar.widths[i - 1]);
  check(bar.load.total === bytes && bar.load.loaded === bytes && rising && bar.widths.length >= 5 &&
        bar.widths[bar.widths.length - 1] === 100,
        `the loading bar follows all ${bytes} bytes in ${bar.widths.length} steps up to 100% ` +
        `(${bar.widths.slice(0, 4).map((w) => w.toFixed(0)).join(', ')} ... ${bar.widths.slice(-2).join(', ')}; ` +
        `${bar.load.loaded} of ${bar.load.total} counted)`);
  check(bar.wasmStart < bar.jsEnd, `the wasm is asked for before the script has come (${bar.wasmStart.toFixed(0)} < ${bar.jsEnd.toFixed(0)} ms)`);
  console.log(`     started ${Date.now() - t0} ms after the request`);
  const canvas = await quietly(cdp, '(() => { const c = document.getElementById("canvas"); return [c.width, c.height]; })()');
  check(canvas[0] === 1170 && canvas[1] === 2532, `canvas backing store is CSS size x 3 (${canvas.join('x')})`);
  const audio = await quietly(cdp, 'Module.wgAudio ? Module.wgAudio.state : "none"');
  // No context yet, or a suspended one: the first tap makes or resumes it.
  check(audio === 'none' || audio === 'suspended', `sound waits for the first tap (audio context ${audio})`);
  const installErrors = (await cdp.send('Page.getInstallabilityErrors')).installabilityErrors;
  check(installErrors.length === 0, `installable (${installErrors.map((e) => e.errorId).join(', ') || 'no errors'})`);
  const manifest = JSON.parse(fs.readFileSync(path.join(site, 'manifest.json'), 'utf8'));
  const maskable = manifest.icons.find((i) => i.purpose === 'maskable');
  check(manifest.id && maskable && fs.existsSync(path.join(site, maskable.src)),
        `the manifest names its id (${manifest.id}) and a maskable icon (${maskable && maskable.src})`);
  // The install sheet's pictures: real files of the sizes named, upright phone pictures within
  // the bounds Chromium shows (320 to 3840 px, at most 2.3 times as tall as wide).
  const pictures = (manifest.screenshots || []).map((s) => {
    const file = path.join(site, s.src);
    if (!fs.existsSync(file)) return `${s.src} missing`;
    const png = fs.readFileSync(file);
    const [w, h] = [png.readUInt32BE(16), png.readUInt32BE(20)];
    const ok = s.sizes === `${w}x${h}` && s.type === 'image/png' && s.form_factor === 'narrow' && s.label &&
        h > w && w >= 320 && h <= 3840 && h <= 2.3 * w;
    return ok ? '' : `${s.src} ${w}x${h} as ${s.sizes}, ${s.type}, ${s.form_factor}`;
  });
  const parsed = await cdp.send('Page.getAppManifest');
  check(pictures.length >= 1 && pictures.every((p) => p === '') && parsed.errors.length === 0,
        `the manifest shows ${pictures.length} pictures of the game for the install sheet ` +
        `(${[...pictures.filter(Boolean), ...parsed.errors.map((e) => e.message)].join('; ') || 'Chromium reads it without errors'})`);
  await sleep(1500);
  await shot(page, browser, 'web-menu.png');
  // A calm start: the page, its loading cover and the game's first frames share the menu's colour.
  const pageColours = await quietly(cdp, `[getComputedStyle(document.body).backgroundColor,
    getComputedStyle(document.getElementById('overlay')).backgroundColor]`);
  const MENU = [42, 34, 114];  // #2A2272
  check(pageColours.every((c) => c === `rgb(${MENU.join(', ')})`) && firstFrames.every((v, i) => Math.abs(v - MENU[i]) <= 3),
        `one background from the page to the menu (${pageColours.join(', ')}; the game's first frames rgb(${firstFrames.join(', ')}))`);
  // One download: once the offline copy is in place, every file was asked for once at most.
  const cached = await quietly(cdp, `(async () => {
    await navigator.serviceWorker.ready;
    for (let i = 0; i < 200; i++) {
      const names = (await caches.keys()).filter((k) => k.startsWith('wordgame-'));
      if (names.length && (await (await caches.open(names[0])).keys()).length >= 5) return true;
      await new Promise((r) => setTimeout(r, 50));
    }
    return false; })()`);
  // Only the install sheet asks for its pictures: a first visit never does.
  const fetchedPictures = (manifest.screenshots || []).filter((p) => served.has('/' + p.src)).map((p) => p.src);
  check(fetchedPictures.length === 0, `a first visit fetches none of the install sheet's pictures (${fetchedPictures.join(', ') || 'none'})`);
  const twice = [...served].filter(([, n]) => n > 1).map(([f, n]) => `${f} ${n}x`);
  check(cached && twice.length === 0,
        `a first visit downloads each file once, the offline copy included (${[...served].map(([f, n]) => f + (n > 1 ? ' ' + n + 'x' : '')).join(', ')})`);
  const before = await prefs(cdp);

  await quietly(cdp, 'Module._wg_frame_stats_reset()');
  const {taps, over} = await playByTouch(page, cdp, 90);
  check(taps >= 3 && over, `a game played by ${taps} touch taps to its end`);
  const pulses = await quietly(cdp, 'window.wgVibrations');
  // The bot's game is won: only right letters, each a tick (a tap that lands on no tile asks for none).
  check(pulses.length >= 3 && pulses.length <= taps && pulses.every((ms) => ms === 18),
        `a vibration of 18 ms for each right letter (${pulses.length} for ${taps} taps)`);
  const stats = await quietly(cdp, `(() => {
    const p = Module._malloc(40); Module._wg_frame_stats(p);
    const s = Array.from(Module.HEAPF64.subarray(p >> 3, (p >> 3) + 5)); Module._free(p); return s; })()`);
  console.log(`     frames ${stats[0]}: interval median ${stats[1].toFixed(1)} ms, worst ${stats[2].toFixed(1)} ms;` +
              ` work median ${stats[3].toFixed(1)} ms, worst ${stats[4].toFixed(1)} ms`);
  const audioAfter = await quietly(cdp, 'Module.wgAudio ? Module.wgAudio.state : "none"');
  check(audioAfter === 'running', `sound runs after a tap (audio context ${audioAfter})`);
  const node = await quietly(cdp, 'Module.wgAudioNode ? Module.wgAudioNode.constructor.name : "none"');
  const blocks = await quietly(cdp, 'Module.wgAudioBlocks || 0');
  check(node === 'AudioWorkletNode' && blocks > 10, `sound is played by an AudioWorklet (${node}, ${blocks} blocks fed)`);
  await shot(page, browser, 'web-after-game.png');
  // The last word's coins land a moment after the game is over (later on a slow machine).
  const after = await settledPrefs(cdp);
  check(after !== before && after.length > 0, 'the game changed the progress');
  const infoLines = lines.filter((l) => l.text.includes('[info]'));
  check(infoLines.length === 0,
        `a game without ?verbose logs no information line (${infoLines.length}${infoLines.length ? ': ' + infoLines[0].text : ''})`);

  await page.reload({waitUntil: 'load'});
  await waitStarted(cdp, 'reload');
  const reloaded = await prefs(cdp);
  check(reloaded === after, `a reload keeps the progress${reloaded === after ? '' : ' (' + changedLines(after, reloaded) + ')'}`);

  // The browser's offer to install (headless Chromium may make one of its own, which is set
  // aside): a stand-in event shows the menu's Install button, a finger's tap opens the offer's
  // prompt once, and once installed (offered again, then installed from the browser's own menu)
  // the button is gone.
  const installButton = () => quietly(cdp, pointOf('_wg_install_button'));
  const offer = `(() => {
    const e = new Event('beforeinstallprompt', {cancelable: true});
    e.prompt = () => { window.wgPrompts = (window.wgPrompts || 0) + 1; return Promise.resolve(); };
    e.userChoice = Promise.resolve({outcome: 'accepted', platform: 'web'});
    dispatchEvent(e);
    return e.defaultPrevented; })()`;
  const waitButton = async (shown) => {
    for (let i = 0; i < 40; i++) {
      const at = await installButton();
      if (!!at === shown) return at;
      await sleep(50);
    }
    return shown ? null : await installButton();
  };
  const chromiumOffer = await quietly(cdp, 'window.wgInstallOffer ? window.wgInstallOffer.constructor.name : "none"');
  // Its own offer shows the button too, when it made one.
  const ownShown = chromiumOffer === 'none' || !!(await waitButton(true));
  await quietly(cdp, 'window.wgInstallOffer = null, true');
  const beforeOffer = await waitButton(false);
  const offerKept = await quietly(cdp, offer);
  const offered = await waitButton(true);
  if (offered) await shot(page, browser, 'web-install.png');
  if (offered) await page.touchscreen.tap(offered.x, offered.y);
  const gone = await waitButton(false);
  const prompts = await quietly(cdp, 'window.wgPrompts || 0');
  await quietly(cdp, offer);
  const offeredAgain = await waitButton(true);
  await quietly(cdp, 'dispatchEvent(new Event("appinstalled")), true');
  const installed = await waitButton(false);
  check(ownShown && !beforeOffer && offerKept && offered && !gone && prompts === 1 && offeredAgain && !installed,
        `an offer to install shows the menu's Install button, a tap prompts once, installed it goes ` +
        `(Chromium's own offer: ${chromiumOffer}${ownShown ? '' : ' not shown'}; before ${!!beforeOffer}, kept ${offerKept}, shown ${!!offered}, after the tap ${!!gone}, prompts ${prompts}, ` +
        `offered again ${!!offeredAgain}, installed ${!!installed})`);

  // Progress moves by its code from the window's build to the page and back, value for value.
  const desktop = path.resolve(process.env.WG_DESKTOP || 'build/release/wordgame');
  if (fs.existsSync(desktop)) {
    const run = (...args) => execFileSync(desktop, args, {encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore']});
    const from = fs.mkdtempSync(path.join(os.tmpdir(), 'wg-move-from-'));
    const to = fs.mkdtempSync(path.join(os.tmpdir(), 'wg-move-to-'));
    run('--headless', '--category', 'Animals', '--autoplay', '--games', '1', '--seed', '2', '--data-dir', from);
    run('--export-progress', path.join(from, 'code.txt'), '--data-dir', from);
    const code = fs.readFileSync(path.join(from, 'code.txt'), 'utf8').trim();
    const importInPage = (text) => `(() => {
      const bytes = new TextEncoder().encode(${JSON.stringify(text)});
      const p = Module._malloc(bytes.length + 1);
      Module.HEAPU8.set(bytes, p); Module.HEAPU8[p + bytes.length] = 0;
      const answer = Module.UTF8ToString(Module._wg_import_progress(p)); Module._free(p);
      return answer;
    })()`;
    const own = await quietly(cdp, 'Module.UTF8ToString(Module._wg_export_progress())');
    const imported = await quietly(cdp, `[${importInPage(code)}, Module.UTF8ToString(Module._wg_prefs_dump()),
      Module.UTF8ToString(Module._wg_export_progress())]`);
    check(imported[0] === '' && imported[1] === run('--print-prefs', '--data-dir', from),
          `the window's progress code imports in the browser as it was kept${imported[0] ? ' (' + imported[0] + ')' : ''}`);
    fs.writeFileSync(path.join(to, 'code.txt'), imported[2] + '\n');
    run('--import-progress', path.join(to, 'code.txt'), '--data-dir', to);
    check(run('--print-prefs', '--data-dir', to) === imported[1], "the browser's progress code imports in the window as it was kept");
    await quietly(cdp, importInPage(own));  // the page's own progress back, for the steps after
    check(await prefs(cdp) === after, "the page's own progress code brings its progress back");
  }

  // Hidden: another tab in front; no frames run.
  const frames = () => quietly(cdp, `(() => { const p = Module._malloc(40); Module._wg_frame_stats(p);
    const n = Module.HEAPF64[p >> 3]; Module._free(p); return n; })()`);
  const other = await browser.newPage();
  await other.bringToFront();
  await sleep(300);
  const hiddenAt = await frames();
  const audioHidden = await quietly(cdp, 'Module.wgAudio ? Module.wgAudio.state : "none"');
  await sleep(1000);
  const hiddenFrames = (await frames()) - hiddenAt;
  check(hiddenFrames === 0 && audioHidden !== 'running',
        `a hidden page runs no frames (${hiddenFrames} in a second) and no sound (${audioHidden})`);
  await other.close();
  await page.bringToFront();

  // Sideways on a phone: a picture asks to turn it back, and the game waits behind it.
  const turnShown = () => quietly(cdp, 'getComputedStyle(document.getElementById("turn")).display !== "none"');
  await page.setViewport({...PHONE, width: 844, height: 390, isLandscape: true});
  await sleep(300);
  const sidewaysAt = await frames();
  const shownSideways = await turnShown();
  await sleep(1000);
  const sidewaysFrames = (await frames()) - sidewaysAt;
  await page.screenshot({path: path.join(shots, 'web-landscape.png')});
  await page.setViewport(PHONE);
  await sleep(300);
  const uprightAt = await frames();
  await sleep(500);
  const uprightFrames = (await frames()) - uprightAt;
  check(shownSideways && sidewaysFrames === 0 && !(await turnShown()) && uprightFrames > 0,
        `a phone turned sideways shows the picture and waits (${sidewaysFrames} frames); upright it plays on (${uprightFrames})`);

  // Offline: the server is gone and the network is off; the service worker's copy starts.
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 30000});
  server.kill();
  server = null;
  await page.setOfflineMode(true);
  const errorsOnline = errors.length;
  await page.reload({waitUntil: 'load'});
  await waitStarted(cdp, 'offline reload');
  check(await prefs(cdp) === after, 'offline, the progress is still there');
  check(errors.length === errorsOnline, 'offline start without console errors');

  // A damaged progress file in the browser's store: kept aside, never written over, and the
  // game still starts (from defaults).
  const idb = (body) => quietly(cdp, `new Promise((resolve, reject) => {
    const open = indexedDB.open('/progress');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result, store = db.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
      ${body}
    };
  })`);
  await idb(`const r = store.put({timestamp: new Date(), mode: 33188, contents: new TextEncoder().encode('{"int": {"x": ')},
                                 '/progress/prefs.json');
             r.onsuccess = () => resolve(true); r.onerror = () => reject(r.error);`);
  const errorsBefore = errors.length;
  await page.reload({waitUntil: 'load'});
  await waitStarted(cdp, 'damaged progress');
  await sleep(1000);
  // The one error expected: the damaged file reported, as an error.
  const reported = errors.splice(errorsBefore);
  check(reported.length === 1 && /\[error\] preferences file .* is damaged/.test(reported[0]),
        `the damage is reported as a console error (${reported.join(' | ')})`);
  const kept = await idb(`const r = store.get('/progress/prefs.json.damaged-1');
                          r.onsuccess = () => resolve(r.result ? new TextDecoder().decode(r.result.contents) : null);
                          r.onerror = () => reject(r.error);`);
  check(kept === '{"int": {"x": ', `the damaged progress is kept aside as prefs.json.damaged-1 (${JSON.stringify(kept)})`);

  // The store's records keep the shape emscripten's IDBFS gave them (builds cached before this
  // one read them): a file as {timestamp: Date, mode, contents: Uint8Array}, a folder as
  // {timestamp, mode}, by full path. Records written in that shape, a file without a checksum as
  // older builds wrote it, a folder and a file in it, are read; the folder is kept.
  await idb(`store.put({timestamp: new Date(), mode: 16877}, '/progress/kept');
             store.put({timestamp: new Date(), mode: 33188, contents: new Uint8Array([1, 2, 3])}, '/progress/kept/file');
             const r = store.put({timestamp: new Date(), mode: 33188,
                                  contents: new TextEncoder().encode('{"int": {"Coins": 4321}, "text": {"StoreShape": "as IDBFS wrote it"}}')},
                                 '/progress/prefs.json');
             r.onsuccess = () => resolve(true); r.onerror = () => reject(r.error);`);
  await page.reload({waitUntil: 'load'});
  await waitStarted(cdp, 'progress in the shape IDBFS wrote');
  const shaped = await prefs(cdp);
  check(/^Coins=4321$/m.test(shaped) && /^StoreShape=as IDBFS wrote it$/m.test(shaped),
        `a progress file IDBFS wrote is read (${shaped.split('\n').filter((l) => /Coins|StoreShape/.test(l)).join(', ')})`);
  // A visibility change flushes, and the game's first scenes may save: the records as they stand.
  const records = await idb(`const all = {};
    const c = store.openCursor();
    c.onsuccess = () => {
      const at = c.result;
      if (!at) return resolve(all);
      const v = at.value, file = (v.mode & 0o170000) === 0o100000;
      all[at.key] = {date: v.timestamp instanceof Date, mode: v.mode, file,
                     bytes: file && v.contents instanceof Uint8Array ? v.contents.length : -1,
                     keys: Object.keys(v).sort().join(',')};
      at.continue();
    };
    c.onerror = () => reject(c.error);`);
  const shapeFaults = Object.entries(records).filter(([path, r]) => !path.startsWith('/progress/') || !r.date ||
      r.keys !== (r.file ? 'contents,mode,timestamp' : 'mode,timestamp') || (r.file && r.bytes < 0));
  check(shapeFaults.length === 0 && records['/progress/prefs.json']?.file && records['/progress/kept']?.file === false &&
        records['/progress/kept/file']?.bytes === 3,
        `the store's records keep IDBFS's shape, the folder kept (${Object.keys(records).sort().join(', ')}` +
        `${shapeFaults.length ? '; not in shape: ' + shapeFaults.map(([p]) => p).join(', ') : ''})`);
} catch (e) {
  check(false, String(e && e.stack || e));
} finally {
  await browser.close();
  if (server) server.kill();
}

// ---- One writer among tabs, and a level-up that outlives its page.

// The random game's level and the coins as a tab holds them.
async function progressOf(cdp) {
  const text = await prefs(cdp);
  const level = /^Level_=(\d+)$/m.exec(text), coins = /^Coins=(-?\d+)$/m.exec(text);
  return {level: level ? +level[1] : 1, coins: coins ? +coins[1] : 0};
}
const writes = (cdp) => quietly(cdp, 'Module.wgWriter === true');

async function openTab(browser, url, what) {
  const page = await browser.newPage();
  await page.emulate({viewport: PHONE, userAgent: ANDROID});
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  const cdp = await page.createCDPSession();
  await page.goto(url, {waitUntil: 'load'});
  await waitStarted(cdp, what);
  return {page, cdp};
}

// Where the notice offers to play here, in page pixels; null while it does not (within `ms`).
async function playHereOffer(cdp, ms) {
  const until = Date.now() + ms;
  for (;;) {
    const at = await quietly(cdp, pointOf('_wg_notice_elsewhere'));
    if (at || Date.now() > until) return at;
    await sleep(50);
  }
}

// Taps "Play here" with a finger; the page reloads and keeps the progress from then on.
async function playHere(tab, what) {
  const at = await playHereOffer(tab.cdp, 10000);
  check(at !== null, `${what}: the game says it is open elsewhere and offers to play here`);
  if (!at) throw new Error(`${what}: no offer to play here`);
  await Promise.all([tab.page.waitForNavigation({waitUntil: 'load'}), tab.page.touchscreen.tap(at.x, at.y)]);
  await waitStarted(tab.cdp, `${what}, after "Play here"`);
}

// Taps where the bot aims until its game is over ('over'), or until `stop` settles ('stopped').
async function playToTheEnd(tab, stop = new Promise(() => {}), seconds = 150) {
  let stopped = false;
  stop.then(() => { stopped = true; });
  // Once stopped, calls still under way never answer; they fail when the page closes.
  const unlessStopped = (call) => Promise.race([stop, call.catch(() => ({got: -1}))]);
  await quietly(tab.cdp, 'Module._wg_bot_start(), Module.wgTap = Module._malloc(8), true');
  const until = Date.now() + seconds * 1000;
  while (Date.now() < until && !stopped) {
    const aim = await unlessStopped(quietly(tab.cdp, `(() => {
      const got = Module._wg_bot_take_tap(Module.wgTap);
      if (got !== 1) return {got};
      const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
      const x = Module.HEAPF32[Module.wgTap >> 2], y = Module.HEAPF32[(Module.wgTap >> 2) + 1];
      return {got, x: r.left + x * r.width / c.width, y: r.top + (c.height - y) * r.height / c.height};
    })()`));
    if (stopped) break;
    if (aim.got === 2) return 'over';
    if (aim.got === 1) await unlessStopped(tab.page.touchscreen.tap(aim.x, aim.y));
    await sleep(15);
  }
  return stopped ? 'stopped' : 'out of time';
}

// A game won in a tab: its level is one up, and its last coins have landed.
async function winIn(tab, what) {
  const before = await progressOf(tab.cdp);
  const over = (await playToTheEnd(tab)) === 'over';
  await sleep(2500);  // the last word's coins land after the game is over
  const after = await progressOf(tab.cdp);
  check(over && after.level === before.level + 1 && after.coins > before.coins,
        `${what} wins a level (level ${before.level} -> ${after.level}, coins ${before.coins} -> ${after.coins})`);
  return {before, after};
}

async function checkOneWriterAmongTabs(browser, url) {
  const a = await openTab(browser, url, 'tab A');
  check(await writes(a.cdp), 'tab A, alone, keeps the progress');
  check(await playHereOffer(a.cdp, 1000) === null, 'tab A says nothing of another tab');
  const first = await winIn(a, 'tab A');

  const b = await openTab(browser, url, 'tab B, opened beside A');
  check(!(await writes(b.cdp)), 'tab B does not write while A keeps the progress');
  const seen = await progressOf(b.cdp);
  check(seen.level === first.after.level && seen.coins === first.after.coins,
        `tab B shows the progress A kept (level ${seen.level}, ${seen.coins} coins)`);
  await sleep(1500);  // the menu is up
  await shot(b.page, browser, 'web-open-elsewhere.png');
  await playHere(b, 'tab B');
  check(await writes(b.cdp), 'tab B keeps the progress after "Play here"');
  check(!(await writes(a.cdp)), 'tab A stopped writing when B took over');
  const second = await winIn(b, 'tab B');
  check(second.before.level === first.after.level && second.before.coins === first.after.coins,
        'tab B read the progress again before it played');

  await a.page.bringToFront();
  await playHere(a, 'tab A, back in front');
  check(await writes(a.cdp) && !(await writes(b.cdp)), 'tab A keeps the progress again, and B no longer writes');
  const third = await winIn(a, 'tab A again');
  check(third.before.level === second.after.level && third.before.coins === second.after.coins,
        'tab A read the progress again before it played');

  await a.page.reload({waitUntil: 'load'});
  await waitStarted(a.cdp, 'tab A reloaded');
  const kept = await progressOf(a.cdp);
  const won = (first.after.coins - first.before.coins) + (second.after.coins - second.before.coins) +
              (third.after.coins - third.before.coins);
  check(kept.level === first.before.level + 3 && kept.coins === first.before.coins + won,
        `all three level-ups and all ${won} coins won are kept (level ${kept.level}, ${kept.coins} coins)`);
  check(await writes(a.cdp), 'a reloaded tab that kept the progress keeps it still');
}

// The page is closed right after the winning tap: all script there stops at the end of the frame
// that recorded the level-up (the debugger pauses it), so nothing the page would do later can
// help, and then the page goes. Opened again, the game has the level-up.
async function checkCloseAtTheWinningTap(browser, url) {
  const others = await browser.pages();
  await browser.newPage();  // a blank one keeps the browser open
  for (const page of others) await page.close();  // no other tab of the game is left
  const tab = await openTab(browser, url, 'the game, alone again');
  check(await writes(tab.cdp), 'the game, alone again, keeps the progress');
  await sleep(1500);
  const before = (await progressOf(tab.cdp)).level;
  await tab.cdp.send('Debugger.enable');
  const stop = new Promise((resolve) => tab.cdp.once('Debugger.paused', resolve));
  // A frame callback queued after the game's own, in every frame.
  await quietly(tab.cdp, `(() => {
    const watch = () => {
      const m = /^Level_=(\\d+)$/m.exec(Module.UTF8ToString(Module._wg_prefs_dump()));
      if ((m ? +m[1] : 1) !== ${before}) { debugger; return; }
      requestAnimationFrame(watch);
    };
    requestAnimationFrame(watch);
    return true;
  })()`);
  const played = await playToTheEnd(tab, stop);
  check(played === 'stopped', `the page stops in the frame of its winning tap (${played})`);
  await tab.page.close();
  const again = await openTab(browser, url, 'the game opened again after the close');
  const after = (await progressOf(again.cdp)).level;
  check(after === before + 1, `a page closed at the winning tap keeps the level-up (level ${before} -> ${after})`);
  await again.page.close();
}

server = await serve(port);
const tabs = await chromium();
try {
  const url = `http://127.0.0.1:${port}/index.html?seed=11`;
  for (const step of [checkOneWriterAmongTabs, checkCloseAtTheWinningTap]) {
    await step(tabs, url).catch((e) => check(false, String(e && e.stack || e)));
  }
} finally {
  await tabs.close();
  server.kill();
}

// A browser with WebGL1 only still draws the game.
server = await serve(port);
const old = await chromium(['--disable-webgl2']);
try {
  const page = await old.newPage();
  await page.emulate({viewport: PHONE, userAgent: ANDROID});
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  const cdp = await page.createCDPSession();
  const verboseLines = [];
  page.on('console', (m) => { if (m.text().includes('[info]')) verboseLines.push(m.type() + ' ' + m.text()); });
  await page.goto(`http://127.0.0.1:${port}/index.html?seed=7&verbose`, {waitUntil: 'load'});
  const webgl2 = await quietly(cdp, '!!document.createElement("canvas").getContext("webgl2")');
  await waitStarted(cdp, `WebGL1 only (webgl2 ${webgl2 ? 'still offered' : 'absent'})`);
  await sleep(1500);
  await shot(page, old, 'web-webgl1.png');
  const persisted = await quietly(cdp, 'navigator.storage.persisted()');
  check(verboseLines.some((l) => l.includes('Persistent storage ' + (persisted ? 'granted' : 'not granted'))),
        `the answer to the request for persistent storage is logged (${persisted ? 'granted' : 'not granted'})`);
  check(verboseLines.length > 0 && verboseLines.every((l) => l.startsWith('info ')),
        `with ?verbose the information lines show, as console.info (${verboseLines.length})`);
  // A wide desktop window: the portrait game stands centred at 9:16.
  // (Leaving touch emulation reloads the page.)
  await page.setViewport({width: 1600, height: 900, deviceScaleFactor: 1});
  await waitStarted(cdp, 'desktop window');
  await sleep(2000);
  const r = await quietly(cdp, '(() => { const r = document.getElementById("canvas").getBoundingClientRect(); ' +
                               'return [r.left, r.width, r.height]; })()');
  check(Math.abs(r[1] - 900 * 0.5625) < 2 && Math.abs(r[0] - (1600 - r[1]) / 2) < 2 && r[2] === 900,
        `on a wide screen the game stands centred in portrait (${r[1].toFixed(0)}x${r[2]} at ${r[0].toFixed(0)})`);
  await page.screenshot({path: path.join(shots, 'web-desktop.png')});
} catch (e) {
  check(false, String(e && e.stack || e));
} finally {
  await old.close();
  server.kill();
}
// ---- A slow phone: the page's CPU at a quarter speed (DevTools' CPU throttling) plays a game by
// touch, through its result into the next level. Once the menu is up, the aim is no frame whose
// own work takes more than a frame at 60 Hz. The page times each frame's phases by the wall
// clock (printed, slowest frames by phase), but a throttled page's wall clock also runs while
// the page waits for a core or for the software GPU: the frame that builds the game scene took
// 31-36 ms here on a quiet machine and 90-140 ms with builds running beside it. So the bound is
// on each animation frame's main-thread CPU time, the thread time of the browser's own trace:
// the throttling keeps the thread busy for the time it takes away, so that counts, while a wait
// for a core or the GPU does not. The wall time keeps a loose bound, for a frame that waits on
// something. Last, in a browser of its own, so that nothing else runs throttled.
// Where the game stands, a run's slowest frame: 8-13 ms here, on 8 cores or pinned to 2 (16-32
// when the game scene's load still compiled, built and rasterized in one frame what the start-up
// now does ahead, and inlining was off). The bound leaves a busy machine, on which other
// processes have been seen to double a frame's CPU time, room above the aim.
const THROTTLE = 4, FRAME_MS = 16, SLOW_FRAME_CPU_LIMIT_MS = 24, SLOW_FRAME_LIMIT_MS = 250, SLOW_PHONE_RUNS = 2;
const frameStats = (cdp) => quietly(cdp, `(() => {
  const p = Module._malloc(40); Module._wg_frame_stats(p);
  const s = Array.from(Module.HEAPF64.subarray(p >> 3, (p >> 3) + 5)); Module._free(p);
  return {frames: s[0], worst: s[4], median: s[3], loads: Module._wg_frame_scene_loads(),
          over: Module._wg_frame_count_over(${FRAME_MS}), report: Module.UTF8ToString(Module._wg_frame_report())}; })()`);

// Each animation frame's main-thread time in a trace, in order: CPU (the thread time; the wall
// time where the browser gives none) and wall, in ms.
function animationFrames(trace) {
  return trace.traceEvents.filter((e) => e.name === 'FireAnimationFrame' && e.ph === 'X')
      .sort((a, b) => a.ts - b.ts).map((e) => ({cpu: (e.tdur ?? e.dur) / 1000, wall: e.dur / 1000}));
}

async function checkFramesOnASlowPhone(browser, url) {
  const page = await browser.newPage();
  await page.emulate({viewport: PHONE, userAgent: ANDROID});
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: THROTTLE});
  try {
    await page.goto(url, {waitUntil: 'load'});
    await waitStarted(cdp, `a phone at 1/${THROTTLE} speed`);
    // From the first frame the menu shows.
    await quietly(cdp, 'Module._wg_frame_stats_reset(), true');
    for (const until = Date.now() + 60000; (await frameStats(cdp)).loads < 1;) {
      if (Date.now() > until) throw new Error('the menu did not come within a minute');
      await sleep(50);
    }
    const loading = await frameStats(cdp);
    console.log(`     from the start-up screen to the menu, slowest frames:\n${loading.report.trimEnd().replace(/^/gm, '       ')}`);
    await quietly(cdp, 'Module._wg_frame_stats_reset(), true');
    // Menu -> game -> result -> the next level, and that level's first frames.
    await page.tracing.start({categories: ['devtools.timeline']});
    await quietly(cdp, 'Module._wg_bot_start_playing_on(), Module.wgTap = Module._malloc(8), true');
    let taps = 0, nextAt = 0;
    for (const until = Date.now() + 240000; Date.now() < until;) {
      const aim = await quietly(cdp, `(() => {
        const got = Module._wg_bot_take_tap(Module.wgTap), loads = Module._wg_frame_scene_loads();
        if (got !== 1) return {got, loads};
        const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
        const x = Module.HEAPF32[Module.wgTap >> 2], y = Module.HEAPF32[(Module.wgTap >> 2) + 1];
        return {got, loads, x: r.left + x * r.width / c.width, y: r.top + (c.height - y) * r.height / c.height};
      })()`);
      if (aim.loads >= 2 && !nextAt) nextAt = Date.now();
      if (nextAt && Date.now() - nextAt > 2000) break;
      if (aim.got === 1) {
        await page.touchscreen.tap(aim.x, aim.y);
        taps++;
      }
      await sleep(15);
    }
    const played = await frameStats(cdp);
    const frames = animationFrames(JSON.parse(Buffer.from(await page.tracing.stop()).toString()));
    console.log(`     ${played.frames} frames, ${played.loads} scene loads, ${taps} taps; work median ` +
                `${played.median.toFixed(1)} ms; ${played.over} frames over ${FRAME_MS} ms; slowest frames:\n` +
                played.report.trimEnd().replace(/^/gm, '       '));
    const byCpu = frames.map((f, i) => ({...f, i})).sort((a, b) => b.cpu - a.cpu);
    const cpuMedian = frames.length ? [...frames].sort((a, b) => a.cpu - b.cpu)[frames.length >> 1].cpu : 0;
    const worstCpu = byCpu.length ? byCpu[0].cpu : Infinity;
    console.log(`     main-thread CPU of ${frames.length} animation frames: median ${cpuMedian.toFixed(1)} ms, ` +
                `${frames.filter((f) => f.cpu > FRAME_MS).length} over ${FRAME_MS} ms; slowest (CPU / wall, ms):\n       ` +
                byCpu.slice(0, 8).map((f) => `#${f.i} ${f.cpu.toFixed(1)} / ${f.wall.toFixed(1)}`).join(', '));
    return {taps, worstCpu, worstWall: played.worst, ended: nextAt > 0 && frames.length > 0};
  } finally {
    await cdp.send('Emulation.setCPUThrottlingRate', {rate: 1});
    await page.close();
  }
}

server = await serve(port);
const slow = await chromium();
try {
  // Twice, judged by the quicker run's slowest frame: a frame held up once by the machine (the
  // throttling's own thread waiting for a core) does not fail the test, a slow frame of the
  // game's does. Measured here, a run's slowest frame, before the start-up did the game scene's
  // work ahead: 21-32 ms on 15 cores under loads of 9 to 26; 29 and 39 under a load of 49; 23 and
  // 45 on two cores kept busy by two other processes (by the wall clock 89 and 137 ms there).
  // Since: 16-18 ms under a load of 20, then 8-13 ms with the work ahead and inlining on.
  const runs = [];
  for (let i = 0; i < SLOW_PHONE_RUNS; i++) {
    runs.push(await checkFramesOnASlowPhone(slow, `http://127.0.0.1:${port}/index.html?seed=5`));
  }
  const best = Math.min(...runs.map((r) => r.worstCpu));
  check(runs.every((r) => r.ended && r.worstWall <= SLOW_FRAME_LIMIT_MS) && best <= SLOW_FRAME_CPU_LIMIT_MS,
        `at 1/${THROTTLE} CPU speed, menu -> game -> result -> next level by touch, ${runs.length} runs: the slowest ` +
        `frame's main-thread CPU ${runs.map((r) => r.worstCpu.toFixed(1)).join(' and ')} ms (aim ${FRAME_MS}, the ` +
        `quicker run at most ${SLOW_FRAME_CPU_LIMIT_MS}), by the wall clock ` +
        `${runs.map((r) => r.worstWall.toFixed(1)).join(' and ')} ms (at most ${SLOW_FRAME_LIMIT_MS})` +
        `${runs.every((r) => r.ended) ? '' : ' (a run did not reach the next level, or its trace held no frames)'}`);
} catch (e) {
  check(false, String(e && e.stack || e));
} finally {
  await slow.close();
  server.kill();
}
check(errors.length === 0, `no console errors${errors.length ? ': ' + errors.join(' | ') : ''}`);
console.log(failures ? `${failures} browser check(s) failed` : 'browser test passed');
process.exit(failures ? 1 : 0);
