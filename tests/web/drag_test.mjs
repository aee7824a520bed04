// A Sand Drop level played in the browser by a finger: the balls rest on the ground untouched,
// then the level's own route carved through the sand (as the desktop's drag auto-player carves
// it, replayed as touch events) brings them into the goal, and NEXT on the win screen stores the
// next level and the coins.
import fs from 'node:fs';
import path from 'node:path';
import { check, launch, openGame, pagePoint, runCase, serve, sleep, sourceDir, tap, tempDir, until } from './harness.mjs';

const kLevelKey = '^Mode_Drag_LevelIndex';
// The finger's speed in world units per second of game time, and the band of the screen it may
// use (logical pixels from the top, clear of the header), as the auto-player's finger.
const kSpeed = 4;
const kTop = 1920 - 1660, kBottom = 1920 - 140;

const ticks = (page) => page.evaluate(() => window.linkmoji.frameCosts(false).ticks);
const shown = (page, name) => page.evaluate((n) => !!window.linkmoji.where(n), name);

// Where a world point is on the page in CSS pixels, or null while it is outside the finger's band.
async function onPage(page, [x, y]) {
  return page.evaluate((w) => {
    const s = window.linkmoji.worldToScreen(w[0], w[1]);
    if (!s || s.y < w[2] || s.y > w[3]) return null;
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { x: r.left + s.x / 1080 * r.width, y: r.top + s.y / 1920 * r.height };
  }, [x, y, kTop, kBottom]);
}

async function touch(cdp, type, point) {
  await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: point ? [{ ...point, id: 0 }] : [] });
}

// Walks the route at kSpeed at most, by the game's own clock. Where the next stretch is below the screen
// the finger holds still on the same ground until the falling balls bring the camera down.
async function carve(page, route) {
  const cdp = await page.createCDPSession();
  let at = route[0], next = 1, down = false, clock = await ticks(page);
  const end = Date.now() + 180000;
  while (next < route.length || down) {
    if (Date.now() > end) throw new Error(`the route was not carved in time (stretch ${next} of ${route.length - 1})`);
    await sleep(16);
    // The finger cuts where it is each frame, so it moves no more than two frames' worth between
    // the game's looks at it: a page slow to send leaves no uncut gap, only a slower finger.
    const now = await ticks(page);
    let step = kSpeed * Math.min(now - clock, 2) / 60;
    clock = now;
    if (!down) {
      const p = await onPage(page, at);
      if (p) { await touch(cdp, 'touchStart', p); down = true; }
      continue;
    }
    if (next >= route.length) {
      await touch(cdp, 'touchEnd', null);
      down = false;
      break;
    }
    let to = at, n = next;
    while (step > 0 && n < route.length) {
      const d = [route[n][0] - to[0], route[n][1] - to[1]], length = Math.hypot(d[0], d[1]);
      if (length <= step) { to = route[n]; step -= length; ++n; } else { to = [to[0] + d[0] * step / length, to[1] + d[1] * step / length]; step = 0; }
    }
    const p = await onPage(page, to);
    if (p) { at = to; next = n; await touch(cdp, 'touchMove', p); continue; }
    const hold = await onPage(page, at);
    if (hold) { await touch(cdp, 'touchMove', hold); continue; }
    // The view went on past the finger: lift it and go on from the next stretch in view.
    await touch(cdp, 'touchEnd', null);
    down = false; at = to; next = n;
  }
}

await runCase('drag', async () => {
  const folder = path.join(sourceDir, 'content/drag_levels');
  const first = fs.readdirSync(folder).filter((f) => f.endsWith('.json')).sort()[0];
  const route = JSON.parse(fs.readFileSync(path.join(folder, first), 'utf8')).route;
  const server = await serve();
  const browser = await launch(tempDir('drag'));
  const page = await openGame(browser, server.url + '?ads=skip');
  await tap(page, 'BtnPrivacyAccept');
  await tap(page, 'BtnPlayMode_Drag');
  await pagePoint(page, 'PauseBtn');
  const before = await page.evaluate(() => window.linkmoji.prefs());

  // Untouched, the ground holds the balls: three seconds of play bring no verdict.
  const start = await ticks(page);
  await until(page, (t) => window.linkmoji.frameCosts(false).ticks >= t + 180, start, { what: 'three seconds of play' });
  check(!(await shown(page, 'WinScreen')) && !(await shown(page, 'LoseScreen')), 'the level ended before any finger touched it');

  await carve(page, route);
  await pagePoint(page, 'BtnWinNext', 90000);
  check(!(await shown(page, 'LoseScreen')), 'the lose screen came with the win screen');
  const reward = await until(page, () => {
    const d = JSON.parse(window.linkmoji.dumpScene());
    const o = d.objects.find((x) => x.active && /WinSolvedCorrectText$/.test(x.path) && /^\d+$/.test(x.text || ''));
    return o && Number(o.text) > 0 && Number(o.text);
  }, null, { what: 'the win reward counted up' });
  await sleep(1500);
  await tap(page, 'BtnWinNext');
  const after = await until(page, (b) => {
    const p = window.linkmoji.prefs();
    return (p['^Mode_Drag_LevelIndex'] || 0) > (b['^Mode_Drag_LevelIndex'] || 0) && p;
  }, before, { what: 'the next drag level stored' });
  check(after[kLevelKey] === (before[kLevelKey] || 0) + 1, `drag level ${before[kLevelKey]} -> ${after[kLevelKey]}`);
  check(after.Gold_ >= (before.Gold_ || 0) + reward, `coins ${before.Gold_} -> ${after.Gold_}, reward ${reward}`);
  check(page.problems.length === 0, 'console errors: ' + page.problems.join('; '));
  await browser.close();
  await server.close();
});
