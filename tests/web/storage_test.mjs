// The store in the browser's storage: a tab closed just after a commit keeps it, a tab closed on
// the win screen pays the owed coins once at the next visit, and a browser that refuses storage
// still plays and says it cannot save.
import { check, launch, linkNormalPairs, openGame, runCase, serve, sleep, tempDir, toFirstLevel, scene, until, pagePoint } from './harness.mjs';

await runCase('storage', async () => {
  const server = await serve();
  const url = server.url + '?ads=skip';
  const browser = await launch(tempDir('storage'));

  // Accepting the privacy screen commits the consent; the tab goes 0.5 s later.
  let page = await openGame(browser, url);
  await pagePoint(page, 'BtnPrivacyAccept');
  const before = await page.evaluate(() => window.linkmoji.prefs());
  await toFirstLevel(page);
  const committed = await page.evaluate(() => window.linkmoji.prefs());
  const written = Object.keys(committed).filter((k) => JSON.stringify(committed[k]) !== JSON.stringify(before[k]));
  check(written.length > 0, 'accepting the privacy screen and opening a level wrote nothing');
  await sleep(500);
  await page.close();
  page = await openGame(browser, url);
  const after = await page.evaluate(() => window.linkmoji.prefs());
  const lost = written.filter((k) => after[k] === undefined);
  check(lost.length === 0, `keys written 0.5 s before the tab closed and missing at the next visit: ${lost.join(', ')}`);

  // Level 1 won; the tab closes on the win screen with the coins still owed.
  await page.evaluate(() => 0);
  await pagePoint(page, 'BtnPlayMode_Main');
  const { tap } = await import('./harness.mjs');
  await tap(page, 'BtnPlayMode_Main');
  await pagePoint(page, 'Left0');
  const gold = (await page.evaluate(() => window.linkmoji.prefs())).Gold_;
  await linkNormalPairs(page);
  const owed = await until(page, () => window.linkmoji.prefs().OwedReward_normal, null, { what: 'the owed win reward' });
  await sleep(500);
  await page.close();

  page = await openGame(browser, url);
  const paid = await until(page, () => { const p = window.linkmoji.prefs(); return p.OwedReward_normal ? null : p; }, null,
                           { what: 'the owed reward paid at the next visit' });
  check(paid.Gold_ === gold + owed, `coins after the next visit ${paid.Gold_}, expected ${gold} + ${owed}`);
  check(paid._Level === 2, `level after the next visit ${paid._Level}`);
  await page.reload();
  await page.waitForFunction(() => window.linkmoji && window.linkmoji.firstFrameMs !== null, { timeout: 60000 });
  await sleep(1000);
  const again = await page.evaluate(() => window.linkmoji.prefs());
  check(again.Gold_ === paid.Gold_, `paid once: ${again.Gold_} after another visit, ${paid.Gold_} before`);
  await page.close();

  // Storage refused: as a private window or a blocked site does.
  page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(window, 'indexedDB', { get() { throw new DOMException('refused', 'SecurityError'); } });
  });
  page = await openGame(browser, url, { page });
  const notice = await page.evaluate(() => document.getElementById('notice').textContent);
  check(/does not let the game save/.test(notice), `a refused storage is told: "${notice}"`);
  await toFirstLevel(page);
  check(page.problems.length === 0, 'console errors: ' + page.problems.join('; '));
  await browser.close();
  await server.close();
});
