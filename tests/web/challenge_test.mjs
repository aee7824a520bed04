// The first challenge in the browser, by touch: opened from the list by its video, paid for,
// and won by a finger drawing each chain across the columns in one stroke (along the gaps
// between the columns, so that it enters no other emoji), the chains read from the content.
import fs from 'node:fs';
import path from 'node:path';
import { check, launch, openGame, pagePoint, runCase, scene, serve, sleep, sourceDir, tap, tempDir, until } from './harness.mjs';

const kList = 'Canvas/SafeArea/MainMenuArea/ChallangeListScreen/ChallangeListScreenViewport/ChallangeListScreenContent/BtnChallange_0/Card';
const plain = (s) => (s || '').replace(/\uFE0F/g, '');

await runCase('challenge', async () => {
  const content = path.join(sourceDir, 'content/challenges');
  const first = JSON.parse(fs.readFileSync(path.join(content, 'challenges.json'), 'utf8')).AllChallanges[0];
  const pictures = JSON.parse(fs.readFileSync(path.join(content, 'pictures.json'), 'utf8'));
  const columns = ['LeftSide', 'LeftMidSide', 'MidSide', 'RightMidSide', 'RightSide'].filter((c) => first[c]);
  const chains = first[columns[0]].map((_, k) => columns.map((c) => plain(pictures[first[c][k]])));

  const server = await serve();
  const browser = await launch(tempDir('challenge'));
  const page = await openGame(browser, server.url + '?ads=watch');
  await tap(page, 'BtnPrivacyAccept');
  await tap(page, 'BtnChallangeList');
  // The list slides in; its buttons are pressed once it stands.
  await sleep(1000);
  await tap(page, kList + '/LockedShowBase/BtnChallangeUnlock');
  // The video plays to its end, then the card offers the challenge for its fee.
  await pagePoint(page, kList + '/UnlockedShowBase/BtnChallangePlay', 30000);
  await sleep(1000);
  const before = await page.evaluate(() => window.linkmoji.prefs());
  await tap(page, kList + '/UnlockedShowBase/BtnChallangePlay');

  // The board: each emoji's button, by its picture. Read once it stands still.
  const buttons = await until(page, (n) => {
    const d = JSON.parse(window.linkmoji.dumpScene());
    const e = d.objects.filter((o) => o.active && /\/C\dBtn\d+_\d+\/Emoji$/.test(o.path));
    if (e.length !== n) return null;
    const now = JSON.stringify(e.map((o) => o.rect));
    if (window.__lastBoard !== now) { window.__lastBoard = now; return null; }
    return e.map((o) => ({ sprite: o.sprite, rect: o.rect }));
  }, chains.length * columns.length, { what: 'a still challenge board' });
  const rect = await page.evaluate(() => { const r = document.getElementById('canvas').getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; });
  const toPage = (x, y) => ({ x: rect[0] + x / 1080 * rect[2], y: rect[1] + y / 1920 * rect[3], id: 0 });
  const centre = (sprite) => {
    const b = buttons.find((o) => plain(o.sprite) === sprite);
    if (!b) throw new Error(`no ${sprite} on the board`);
    return [b.rect[0] + b.rect[2] / 2, b.rect[1] + b.rect[3] / 2];
  };
  const cdp = await page.createCDPSession();
  const send = (type, p) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: p ? [p] : [] });
  for (const chain of chains) {
    check(!(await page.evaluate(() => !!window.linkmoji.where('ChallangeWinScreen'))), 'won before every chain was drawn');
    let [px, py] = centre(chain[0]);
    await send('touchStart', toPage(px, py));
    for (const sprite of chain.slice(1)) {
      const [qx, qy] = centre(sprite), gap = (px + qx) / 2;
      for (const p of [[gap, py], [gap, qy], [qx, qy], [qx, qy]]) {
        await sleep(40);
        await send('touchMove', toPage(p[0], p[1]));
      }
      [px, py] = [qx, qy];
    }
    await sleep(40);
    await send('touchEnd', null);
    await sleep(400);
  }
  await pagePoint(page, 'BtnChallangeWinNext', 30000);
  check(!(await page.evaluate(() => !!window.linkmoji.where('ChallangeLoseScreen'))), 'the lose screen came with the win screen');
  const reward = await until(page, () => {
    const o = JSON.parse(window.linkmoji.dumpScene()).objects.find((x) => x.active && /ChallangeWinSolvedCorrectText$/.test(x.path));
    return o && /^\d+$/.test(o.text || '') && Number(o.text) > 0 && Number(o.text);
  }, null, { what: 'the challenge reward' });
  await sleep(2500);
  const shownReward = Number((await scene(page)).objects.find((x) => x.active && /ChallangeWinSolvedCorrectText$/.test(x.path)).text);
  await tap(page, 'BtnChallangeWinNext');
  const fee = 100;
  const after = await until(page, (want) => { const p = window.linkmoji.prefs(); return p.Gold_ === want && p; },
                            before.Gold_ - fee + shownReward, { what: `the coins ${before.Gold_} - ${fee} + ${shownReward}` });
  check(shownReward >= reward, `reward ${reward} then ${shownReward}`);
  check(after.Gold_ === before.Gold_ - fee + shownReward, `coins ${before.Gold_} -> ${after.Gold_}`);
  check(page.problems.length === 0, 'console errors: ' + page.problems.join('; '));
  await browser.close();
  await server.close();
});
