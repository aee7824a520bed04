// What the browser tests share: the page served on 127.0.0.1, headless Chromium driven through
// puppeteer-core, and a player's touches on the game's objects.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { startServer } from '../../tools/web/serve.mjs';

export const sourceDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const pageDir = process.env.LINKMOJI_WEB_PAGE || path.join(sourceDir, 'build/web');

// puppeteer-core lives in the npm cache scripts/install-deps --web fills.
const nodeDir = path.join(process.env.LINKMOJI_WEB_CACHE || path.join(os.homedir(), '.cache/linkmoji-web'), 'node');
const { default: puppeteer } = await import(path.join(nodeDir, 'node_modules/puppeteer-core/lib/esm/puppeteer/puppeteer-core.js'));

function findChromium() {
  if (process.env.LINKMOJI_CHROMIUM) return process.env.LINKMOJI_CHROMIUM;
  for (const name of ['chromium-headless-shell', 'chromium']) {
    for (const dir of (process.env.PATH || '').split(':')) {
      const p = path.join(dir, name);
      if (fs.existsSync(p)) return p;
    }
  }
  throw new Error('no Chromium found (scripts/install-deps --web installs chromium-headless-shell)');
}

export function tempDir(name) {
  return fs.mkdtempSync(path.join(process.env.TMPDIR || os.tmpdir(), `web-${name}-`));
}

/// Firefox ESR through WebDriver BiDi, where it is installed (LINKMOJI_FIREFOX names another).
export function findFirefox() {
  if (process.env.LINKMOJI_FIREFOX) return process.env.LINKMOJI_FIREFOX;
  for (const dir of (process.env.PATH || '').split(':')) {
    const p = path.join(dir, 'firefox-esr');
    if (fs.existsSync(p)) return p;
  }
  return null;
}

export async function launchFirefox(profile) {
  return puppeteer.launch({
    browser: 'firefox', executablePath: findFirefox(), headless: true, userDataDir: profile, protocolTimeout: 120000,
    // Nothing of Firefox's own reaches for the network (the machine has none but the page's).
    extraPrefsFirefox: {
      'app.update.enabled': false, 'browser.shell.checkDefaultBrowser': false, 'datareporting.policy.dataSubmissionEnabled': false,
      'toolkit.telemetry.enabled': false, 'browser.safebrowsing.malware.enabled': false, 'browser.safebrowsing.phishing.enabled': false,
      'network.captive-portal-service.enabled': false, 'network.connectivity-service.enabled': false,
      'extensions.update.enabled': false, 'browser.search.update': false,
    },
  });
}

/// A browser on its own profile folder (reused to play a restarted browser).
export async function launch(profile) {
  const executablePath = findChromium();
  const args = ['--disable-gpu', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-quic',
    '--autoplay-policy=user-gesture-required', '--disable-renderer-backgrounding', '--disable-background-timer-throttling'];
  // Chromium refuses to start as root with its sandbox on; a normal user keeps it.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({
    executablePath, args, userDataDir: profile,
    headless: path.basename(executablePath) === 'chromium-headless-shell' ? 'shell' : true,
    protocolTimeout: 120000,
  });
}

export async function serve(extra = {}, root = pageDir) {
  if (!fs.existsSync(path.join(root, 'linkmoji.wasm'))) throw new Error(`no web build in ${root}: run scripts/web-build`);
  let offline = false, failing = null;
  const s = await startServer({ root, offline: () => offline, extra, fails: (p) => failing !== null && p === failing });
  s.setOffline = (v) => { offline = v; };
  s.setFailing = (p) => { failing = p; };
  return s;
}

/// Opens the game; collects console errors and uncaught page errors in page.problems.
export async function openGame(browser, url, { width = 390, height = 844, scale = 1, page } = {}) {
  page = page || await browser.newPage();
  page.problems = [];
  page.on('console', (m) => { if (m.type() === 'error') page.problems.push('console: ' + m.text()); });
  page.on('pageerror', (e) => page.problems.push('page: ' + e.message));
  await page.setViewport({ width, height, deviceScaleFactor: scale, hasTouch: true, isMobile: width < 600 });
  await page.goto(url);
  await page.waitForFunction(() => window.linkmoji && window.linkmoji.firstFrameMs !== null, { timeout: 60000 });
  return page;
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

/// Waits until fn (run in the page) returns something truthy; returns it.
export async function until(page, fn, arg, { timeout = 30000, what = 'the condition' } = {}) {
  const end = Date.now() + timeout;
  for (;;) {
    const v = await page.evaluate(fn, arg);
    if (v) return v;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(100);
  }
}

/// Where an object is on the page, in CSS pixels; waits for it to be there.
export async function pagePoint(page, name, timeout = 30000) {
  const at = await until(page, (n) => window.linkmoji.where(n), name, { timeout, what: `"${name}" on the screen` });
  return page.evaluate((p) => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { x: r.left + p.x / 1080 * r.width, y: r.top + p.y / 1920 * r.height };
  }, at);
}

async function touch(page, type, points) {
  const cdp = page._linkmojiCdp || (page._linkmojiCdp = await page.createCDPSession());
  await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points.map((p, i) => ({ x: p.x, y: p.y, id: p.id ?? i })) });
}

/// A mouse dragged from one object to another, button held, over `ms`.
export async function mouseDrag(page, from, to, ms = 400) {
  const a = await pagePoint(page, from), b = await pagePoint(page, to);
  await page.mouse.move(a.x, a.y);
  await page.mouse.down();
  await page.mouse.move(b.x, b.y, { steps: 12 });
  await sleep(ms);
  await page.mouse.up();
  await sleep(50);
}

export async function click(page, name) {
  const p = await pagePoint(page, name);
  await page.mouse.click(p.x, p.y, { delay: 60 });
  await sleep(60);
}

/// A finger's tap on an object, as a player would.
export async function tap(page, name) {
  const p = await pagePoint(page, name);
  await touch(page, 'touchStart', [p]);
  await sleep(60);
  await touch(page, 'touchEnd', []);
  await sleep(60);
}

/// A finger dragged from one object to another over `ms`.
export async function drag(page, from, to, ms = 400) {
  const a = await pagePoint(page, from), b = await pagePoint(page, to);
  await touch(page, 'touchStart', [a]);
  const steps = 12;
  for (let i = 1; i <= steps; ++i) {
    await sleep(ms / steps);
    await touch(page, 'touchMove', [{ x: a.x + (b.x - a.x) * i / steps, y: a.y + (b.y - a.y) * i / steps }]);
  }
  await sleep(50);
  await touch(page, 'touchEnd', []);
  await sleep(50);
}

/// The scene as --dump-scene writes it, parsed.
export async function scene(page) {
  return JSON.parse(await page.evaluate(() => window.linkmoji.dumpScene()));
}

export function textOf(dump, suffix) {
  const o = dump.objects.find((x) => x.active && x.path.endsWith(suffix));
  return o ? o.text : undefined;
}

/// Accepts the privacy screen and opens the main mode's level, by touch.
export async function toFirstLevel(page) {
  await tap(page, 'BtnPrivacyAccept');
  await tap(page, 'BtnPlayMode_Main');
  await pagePoint(page, 'Left0');
}

/// Links every pair of the normal board on the screen by dragging each left emoji to its partner
/// (the partner carries the same id) with `move` (a touch drag unless told; `mouseDrag` for a
/// mouse) over `ms`, pausing `pause` ms after each link; returns how many it linked.
export async function linkNormalPairs(page, { move = drag, ms = 400, pause = 300 } = {}) {
  const dump = await scene(page);
  const ids = {};
  const shown = new Set(dump.objects.filter((o) => o.active).map((o) => o.path));
  for (const o of dump.objects) {
    const m = o.path.match(/NormalStyleButtonHolderBase\/(?:.*\/)?PairRow\d+\/(Left|Right)(\d+)\/Id$/);
    if (m && shown.has(o.path.slice(0, -'/Id'.length))) ids[m[1] + m[2]] = o.text;
  }
  const lefts = Object.keys(ids).filter((k) => k.startsWith('Left'));
  for (const l of lefts) {
    const r = Object.keys(ids).find((k) => k.startsWith('Right') && ids[k] === ids[l]);
    await move(page, l, r, ms);
    await sleep(pause);
  }
  return lefts.length;
}

/// Links every pair of a normal board, then presses on through the win screen.
export async function winNormalLevel(page) {
  if (!(await linkNormalPairs(page))) throw new Error('no normal board on the screen');
  await pressOnThroughWin(page);
}

/// Declines a double-reward offer and presses NEXT on the win screen.
export async function pressOnThroughWin(page) {
  const end = Date.now() + 30000;
  while (Date.now() < end) {
    for (const name of ['BtnAds2xNoThanks', 'BtnWinNext']) {
      if (await page.evaluate((n) => window.linkmoji.where(n), name)) {
        await tap(page, name);
        if (name === 'BtnWinNext') return;
      }
    }
    await sleep(200);
  }
  throw new Error('no win screen came');
}

/// Runs the desktop program headless (the same build's replay, for comparisons).
export function desktop(args, cwd) {
  const program = process.env.LINKMOJI_PROGRAM;
  if (!program) throw new Error('LINKMOJI_PROGRAM names the desktop program');
  return execFileSync(program, ['--headless', ...args], { cwd, encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
}

/// The desktop store file read key by key, as the page's prefs() reads its own.
export function desktopPrefs(file) {
  const script = 'import json,sqlite3,sys\n' +
    'rows=sqlite3.connect(sys.argv[1]).execute("SELECT key, kind, value FROM prefs ORDER BY key")\n' +
    'print(json.dumps({k: (int(v) if t == 0 else float(v) if t == 1 else (v or "")) for k, t, v in rows}))';
  return JSON.parse(execFileSync('python3', ['-c', script, file], { encoding: 'utf8' }));
}

/// One named case: prints a line, exits non-zero with the reason on failure.
export async function runCase(name, body) {
  const started = Date.now();
  try {
    await body();
    console.log(`web ${name}: passed in ${((Date.now() - started) / 1000).toFixed(1)} s`);
    process.exit(0);
  } catch (e) {
    console.error(`web ${name}: FAILED: ${e.stack || e}`);
    process.exit(1);
  }
}

export function check(condition, message) {
  if (!condition) throw new Error(message);
}
