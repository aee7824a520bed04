// The same replay in the browser and in the desktop program headless ends in the same game:
// the store key for key, the scene dumps object for object, the pictures alike within the
// renderer comparison's tolerance. And a Sand Drop level carved by the same finger: its balls and
// the ground they fall through come out the same.
import fs from 'node:fs';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { check, desktop, desktopPrefs, launch, openGame, runCase, serve, tempDir } from './harness.mjs';

const replay = `# the store screenshot's walk: privacy screen, menu, the first level
wait 8
click @BtnPrivacyAccept
wait 4
click @BtnPlayMode_Main
wait 3
drag @Left0 @Right1 0.4
wait 1
dump scene.json
screenshot shot.png
`;
// A trench down through the first level's sand: the balls fall along it into the goal.
const dragReplay = `wait 3
drag 540 800 540 1400 2
wait 3
dump scene.json
`;
// What a launch picks anew (an identifier, the wall clock), not what play decides.
const perLaunch = new Set(['#_AdvertisingId']);

function compareValues(a, b, where, out) {
  if (typeof a === 'number' && typeof b === 'number') {
    if (Math.abs(a - b) > 0.01) out.push(`${where}: ${a} vs ${b}`);
  } else if (a && b && typeof a === 'object' && typeof b === 'object') {
    for (const k of new Set([...Object.keys(a), ...Object.keys(b)])) compareValues(a[k], b[k], `${where}.${k}`, out);
  } else if (a !== b) {
    out.push(`${where}: ${JSON.stringify(a)} vs ${JSON.stringify(b)}`);
  }
}

await runCase('replay', async () => {
  const dir = tempDir('replay');
  fs.writeFileSync(path.join(dir, 'r.txt'), replay);
  desktop(['--seed', '7', '--ads', 'skip', '--data-dir', path.join(dir, 'data'), '--replay', 'r.txt'], dir);
  const wanted = { prefs: desktopPrefs(path.join(dir, 'data/prefs.sqlite')), scene: JSON.parse(fs.readFileSync(path.join(dir, 'scene.json'), 'utf8')) };

  const server = await serve({ '/r.txt': replay, '/drag.txt': dragReplay });
  const browser = await launch(tempDir('replay-profile'));
  // 540 x 960 CSS pixels at twice the density: the canvas holds the 1080 x 1920 screen exactly.
  const page = await openGame(browser, server.url + '?seed=7&ads=skip&replay=r.txt', { width: 540, height: 960, scale: 2 });
  await page.evaluate(() => window.linkmoji.replayDone);
  const got = await page.evaluate(() => ({
    prefs: window.linkmoji.prefs(),
    scene: JSON.parse(new TextDecoder().decode(window.linkmoji.readFile('/scene.json'))),
    shot: Array.from(window.linkmoji.readFile('/shot.png')),
  }));
  fs.writeFileSync(path.join(dir, 'browser.png'), Buffer.from(got.shot));

  const storeDiff = [];
  for (const k of new Set([...Object.keys(wanted.prefs), ...Object.keys(got.prefs)]))
    if (!perLaunch.has(k)) compareValues(wanted.prefs[k], got.prefs[k], k, storeDiff);
  check(storeDiff.length === 0, 'the store differs: ' + storeDiff.slice(0, 10).join('; '));

  const a = wanted.scene.objects, b = got.scene.objects;
  check(a.length === b.length, `${a.length} objects on the desktop, ${b.length} in the browser`);
  const sceneDiff = [];
  a.forEach((o, i) => compareValues(o, b[i], o.path, sceneDiff));
  check(wanted.scene.scene === got.scene.scene && sceneDiff.length === 0, 'the scenes differ: ' + sceneDiff.slice(0, 10).join('; '));

  // The desktop's renderer comparison, with its tolerance.
  const diffTool = process.env.LINKMOJI_PICTURE_DIFF;
  check(diffTool, 'LINKMOJI_PICTURE_DIFF names the picture comparison program');
  try {
    execFileSync(diffTool, [path.join(dir, 'shot.png'), path.join(dir, 'browser.png'), '--tolerance', '24', '--max-share', '0.5'],
                 { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
  } catch (e) {
    throw new Error(`the browser's picture differs from the desktop's: ${(e.stdout || '') + (e.stderr || '')}`);
  }
  check(page.problems.length === 0, 'console errors: ' + page.problems.join('; '));

  fs.writeFileSync(path.join(dir, 'drag.txt'), dragReplay);
  desktop(['--seed', '7', '--ads', 'skip', '--scene', '2', '--data-dir', path.join(dir, 'drag-data'), '--replay', 'drag.txt'], dir);
  const dragWanted = JSON.parse(fs.readFileSync(path.join(dir, 'scene.json'), 'utf8'));
  const drag = await openGame(browser, server.url + '?seed=7&ads=skip&scene=2&replay=drag.txt', { width: 540, height: 960, scale: 2 });
  await drag.evaluate(() => window.linkmoji.replayDone);
  const dragGot = JSON.parse(await drag.evaluate(() => new TextDecoder().decode(window.linkmoji.readFile('/scene.json'))));
  check(dragWanted.objects.length === dragGot.objects.length,
        `Sand Drop: ${dragWanted.objects.length} objects on the desktop, ${dragGot.objects.length} in the browser`);
  const dragDiff = [];
  dragWanted.objects.forEach((o, i) => compareValues(o, dragGot.objects[i], o.path, dragDiff));
  check(dragDiff.length === 0, 'the Sand Drop scenes differ: ' + dragDiff.slice(0, 10).join('; '));
  check(drag.problems.length === 0, 'console errors: ' + drag.problems.join('; '));
  await browser.close();
  await server.close();
});
