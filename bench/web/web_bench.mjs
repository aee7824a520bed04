// The web page's figures in headless Chromium (a benchmark, not a test): the first visit's bytes,
// navigation to the first drawn frame (cold and warm), game time against wall time to the privacy
// screen, the frame cost of a main-mode level, a connect board mid-drag and a drag level mid-carve,
// and the peak JavaScript heap and wasm memory.
//   scripts/web-build && node bench/web/web_bench.mjs
import { launch, linkNormalPairs, openGame, pagePoint, scene, serve, sleep, tap, tempDir, toFirstLevel, drag, until } from '../../tests/web/harness.mjs';

const server = await serve();
const browser = await launch(tempDir('bench'));
let peakHeap = 0, peakWasm = 0;
async function sampleMemory(page) {
  const cdp = await page.createCDPSession();
  const heap = await cdp.send('Runtime.getHeapUsage');
  peakHeap = Math.max(peakHeap, heap.usedSize);
  peakWasm = Math.max(peakWasm, await page.evaluate(() => Module.HEAPU8.length));
  await cdp.detach();
}
const mb = (b) => (b / 1048576).toFixed(2) + ' MiB';

// Cold: a first visit with nothing cached; the bytes include the service worker's copy.
let page = await openGame(browser, server.url + '?ads=skip');
const cold = await page.evaluate(() => window.linkmoji.firstFrameMs);
// Game time against wall time from the first frame to the privacy screen.
const privacy = await until(page, () => window.linkmoji.where('BtnPrivacyAccept') &&
  { wall: (performance.now() - window.linkmoji.firstFrameMs) / 1000, game: window.linkmoji.frameCosts(false).ticks / 60 },
  null, { what: 'the privacy screen' });
await page.evaluate(() => window.linkmoji.offlineReady);
await sleep(500);
const firstVisitBytes = server.stats.bytes;
await sampleMemory(page);

// Warm: the same browser again, everything in its caches.
const warm = [];
for (let i = 0; i < 3; ++i) {
  await page.reload();
  await page.waitForFunction(() => window.linkmoji && window.linkmoji.firstFrameMs !== null, { timeout: 60000 });
  warm.push(await page.evaluate(() => window.linkmoji.firstFrameMs));
}

async function costs(body) {
  await page.evaluate(() => window.linkmoji.frameCosts(true));
  await body();
  await sampleMemory(page);
  return page.evaluate(() => window.linkmoji.frameCosts(false));
}
const cdpTouch = async (type, p) => {
  const cdp = page._linkmojiCdp || (page._linkmojiCdp = await page.createCDPSession());
  await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: p ? [{ x: p.x, y: p.y }] : [] });
};
async function hold(from, path, ms) {
  await cdpTouch('touchStart', from);
  const end = Date.now() + ms;
  for (let i = 0; Date.now() < end; ++i) {
    await cdpTouch('touchMove', path(i));
    await sleep(16);
  }
  await cdpTouch('touchEnd');
}

// A main-mode level: the board linked pair by pair.
await toFirstLevel(page);
const level = await costs(async () => {
  await linkNormalPairs(page, { ms: 1000, pause: 500 });
  await sleep(2000);
});

// A connect board: a finger pressed on a dot and moved about the board.
await page.goto(server.url + '?ads=skip&scene=3');
await page.waitForFunction(() => window.linkmoji && window.linkmoji.firstFrameMs !== null, { timeout: 60000 });
const dot = await pagePoint(page, 'ConnectLine');
await sleep(1000);
const connect = await costs(() => hold(dot, (i) => ({ x: dot.x + 60 * Math.sin(i / 15), y: dot.y + 60 * (1 - Math.cos(i / 15)) }), 4000));

// A drag level: the ground carved by a finger going back and forth.
await page.goto(server.url + '?ads=skip&scene=2');
await page.waitForFunction(() => window.linkmoji && window.linkmoji.firstFrameMs !== null, { timeout: 60000 });
await sleep(3000);
const box = await page.evaluate(() => { const r = document.getElementById('canvas').getBoundingClientRect(); return { x: r.left, y: r.top, w: r.width, h: r.height }; });
const carve = await costs(() => hold({ x: box.x + box.w * 0.2, y: box.y + box.h * 0.6 },
  (i) => ({ x: box.x + box.w * (0.5 + 0.3 * Math.sin(i / 20)), y: box.y + box.h * (0.6 + 0.1 * Math.sin(i / 7)) }), 4000));

const line = (name, c) => console.log(`${name}: mean ${c.meanMs.toFixed(2)} ms, worst ${c.worstMs.toFixed(2)} ms over ${c.frames} frames`);
console.log(`first visit: ${mb(firstVisitBytes)} transferred (${firstVisitBytes} bytes, gzip as served)`);
console.log(`navigation to the first drawn frame: cold ${cold.toFixed(0)} ms, warm ${warm.map((w) => w.toFixed(0)).join(' / ')} ms`);
console.log(`to the privacy screen: ${privacy.game.toFixed(2)} s of game time in ${privacy.wall.toFixed(2)} s of wall time (${(privacy.wall / privacy.game).toFixed(3)} x)`);
line('a main-mode level, linking', level);
line('a connect board mid-drag', connect);
line('a drag level mid-carve', carve);
console.log(`peak JavaScript heap ${mb(peakHeap)}, wasm memory ${mb(peakWasm)}`);
await browser.close();
await server.close();
