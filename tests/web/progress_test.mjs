// A player's first level in the browser by touch, and the progress kept across a reload and a
// restarted browser.
import { check, launch, openGame, runCase, serve, tempDir, textOf, scene, toFirstLevel, winNormalLevel, until } from './harness.mjs';

await runCase('progress', async () => {
  const server = await serve();
  const profile = tempDir('progress');
  let browser = await launch(profile);
  const url = server.url + '?ads=skip';
  let page = await openGame(browser, url);
  await toFirstLevel(page);
  check(textOf(await scene(page), 'Header/LevelNumberText') === 'LEVEL : 01', 'a new player starts at level 1');
  await winNormalLevel(page);
  await until(page, () => window.linkmoji.prefs()._Level === 2, null, { what: 'level 2 stored' });
  await until(page, () => {
    const o = JSON.parse(window.linkmoji.dumpScene()).objects.find((x) => x.active && x.path.endsWith('Header/LevelNumberText'));
    return o && o.text === 'LEVEL : 02';
  }, null, { what: 'the header at level 2' });
  const won = await page.evaluate(() => window.linkmoji.prefs());
  check(page.problems.length === 0, 'console errors: ' + page.problems.join('; '));

  await page.reload();
  await page.waitForFunction(() => window.linkmoji && window.linkmoji.firstFrameMs !== null, { timeout: 60000 });
  const reloaded = await page.evaluate(() => window.linkmoji.prefs());
  check(reloaded._Level === 2 && reloaded.Gold_ === won.Gold_, `after a reload: level ${reloaded._Level}, coins ${reloaded.Gold_} (were ${won.Gold_})`);

  await browser.close();
  browser = await launch(profile);
  page = await openGame(browser, url);
  const restarted = await page.evaluate(() => window.linkmoji.prefs());
  check(restarted._Level === 2 && restarted.Gold_ === won.Gold_, `after a restarted browser: level ${restarted._Level}, coins ${restarted.Gold_}`);
  check(page.problems.length === 0, 'console errors: ' + page.problems.join('; '));
  await browser.close();
  await server.close();
});
