// A Dot Connect level won in the browser by a finger drawing each colour's path from dot to dot
// through the cells of the level's stored solution, and NEXT on its win screen storing the next
// level. A path drawn in two strokes would not count: each colour is one press, moves, release.
import fs from 'node:fs';
import path from 'node:path';
import { check, launch, openGame, pagePoint, runCase, scene, serve, sleep, sourceDir, tap, tempDir, until } from './harness.mjs';

const kLevelKey = '^Mode_Connect_LevelIndex';

// One list of cells per colour, dot to dot along the path: the stored cells are [colour, order],
// order 0 for the two dots and 1, 2, ... along the path from the dot beside order 1.
function solution(record) {
  const cells = JSON.parse(record.Maps), col = record.Col;
  const touch = (a, b) => (Math.abs(a - b) === 1 && Math.floor(a / col) === Math.floor(b / col)) || Math.abs(a - b) === col;
  const lists = [];
  for (let colour = 1; colour <= record.Target; ++colour) {
    const dots = [], path = [];
    cells.forEach(([c, order], i) => { if (c === colour) (order === 0 ? dots : path).push([order, i]); });
    path.sort((a, b) => a[0] - b[0]);
    const way = path.map(([, i]) => i);
    let [from, to] = dots.map(([, i]) => i);
    if (way.length && !touch(from, way[0])) [from, to] = [to, from];
    lists.push([from, ...way, to]);
  }
  return lists;
}

await runCase('connect', async () => {
  const records = JSON.parse(fs.readFileSync(path.join(sourceDir, 'content/Config/G00301'), 'utf8'));
  const first = records.find((r) => r.Level === 1);
  const lists = solution(first);
  const server = await serve();
  const browser = await launch(tempDir('connect'));
  const page = await openGame(browser, server.url + '?ads=skip');
  await tap(page, 'BtnPrivacyAccept');
  await tap(page, 'BtnPlayMode_Connect');
  await pagePoint(page, 'PauseBtn');
  const before = await page.evaluate(() => window.linkmoji.prefs());
  // The board scales in as the level opens; its cells are read once it stands still.
  const cells = await until(page, (n) => {
    const d = JSON.parse(window.linkmoji.dumpScene());
    const c = d.objects.filter((o) => o.active && /\/game_block\/ConnectLine$/.test(o.path)).map((o) => o.rect);
    if (c.length !== n) return null;
    const now = JSON.stringify(c);
    if (window.__lastCells !== now) { window.__lastCells = now; return null; }
    return c;
  }, first.Row * first.Col, { what: `a still board of ${first.Row * first.Col} cells` });
  // The dump's rectangles and the touch points share the game's logical pixels from the top left.
  const rect = await page.evaluate(() => { const r = document.getElementById('canvas').getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; });
  const at = (i) => ({ x: rect[0] + (cells[i][0] + cells[i][2] / 2) / 1080 * rect[2], y: rect[1] + (cells[i][1] + cells[i][3] / 2) / 1920 * rect[3], id: 0 });
  const cdp = await page.createCDPSession();
  const send = (type, p) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: p ? [p] : [] });
  for (const list of lists) {
    check(!(await page.evaluate(() => !!window.linkmoji.where('WinScreen'))), 'the level was won before every colour was drawn');
    await send('touchStart', at(list[0]));
    for (let k = 1; k < list.length; ++k) {
      const a = at(list[k - 1]), b = at(list[k]);
      await sleep(40);
      await send('touchMove', { x: (a.x + b.x) / 2, y: (a.y + b.y) / 2, id: 0 });
      await sleep(40);
      await send('touchMove', b);
    }
    await sleep(40);
    await send('touchEnd', null);
    await sleep(300);
  }
  await pagePoint(page, 'BtnWinNext', 30000);
  const sure = await scene(page);
  check(sure.objects.some((o) => o.active && /WinSolvedCorrectText$/.test(o.path)), 'no reward on the win screen');
  await sleep(2500);
  await tap(page, 'BtnWinNext');
  const after = await until(page, (b) => {
    const p = window.linkmoji.prefs();
    return (p['^Mode_Connect_LevelIndex'] || 0) > (b['^Mode_Connect_LevelIndex'] || 0) && p;
  }, before, { what: 'the next connect level stored' });
  check(after[kLevelKey] === (before[kLevelKey] || 0) + 1, `connect level ${before[kLevelKey]} -> ${after[kLevelKey]}`);
  check(after.Gold_ > (before.Gold_ || 0), `coins ${before.Gold_} -> ${after.Gold_}`);
  check(page.problems.length === 0, 'console errors: ' + page.problems.join('; '));
  await browser.close();
  await server.close();
});
