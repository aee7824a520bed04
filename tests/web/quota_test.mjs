// The browser's storage full: a write-back the browser refuses for want of space is told on the
// page, the game plays on, and what was saved before is still there at the next visit. With room,
// nothing is said.
import { check, launch, openGame, pagePoint, runCase, serve, sleep, tap, tempDir, toFirstLevel, until, winNormalLevel } from './harness.mjs';

await runCase('quota', async () => {
  const server = await serve();
  const url = server.url + '?ads=skip';
  const browser = await launch(tempDir('quota'));

  // A first visit wins level 1 and has it written back.
  let page = await openGame(browser, url);
  await toFirstLevel(page);
  await winNormalLevel(page);
  await until(page, () => window.linkmoji.prefs()._Level === 2, null, { what: 'level 2 stored' });
  await page.evaluate(() => window.linkmoji.syncStore());
  const saved = await page.evaluate(() => window.linkmoji.prefs());
  // With room to spare nothing is said: a write-back that met a file going away, or the launch's
  // own writes still open, is no failure to save.
  const quiet = await page.evaluate(() => { const n = document.getElementById('notice'); return n.style.display === 'none' || !n.textContent ? '' : n.textContent; });
  check(quiet === '', `a storage with room said: "${quiet}"`);
  await page.close();

  // The next visit finds the storage full: every write into it is refused as a full disk's is.
  // (Headless Chromium takes no quota override, so the refusal is the page's own.)
  page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (...args) {
      if (this.transaction.db.name.startsWith('/data')) throw new DOMException('the disk is full', 'QuotaExceededError');
      return put.apply(this, args);
    };
  });
  page = await openGame(browser, url, { page });
  check((await page.evaluate(() => window.linkmoji.prefs()))._Level === 2, 'level 2 not read back on the full storage');
  await tap(page, 'BtnPlayMode_Main');
  await pagePoint(page, 'Left0');
  // Level 2 shows the magic wand first: it links a pair, and the finger links the rest.
  await tap(page, 'AutoSolverBtn');
  await sleep(1500);
  await winNormalLevel(page);
  const notice = await until(page, () => {
    const n = document.getElementById('notice');
    return n.style.display !== 'none' && n.textContent;
  }, null, { what: 'the page saying the progress could not be saved' });
  check(/could not be saved/.test(notice) && /goes on/.test(notice), `the notice: "${notice}"`);
  // Still playing: level 3 comes up and takes a link.
  await until(page, () => window.linkmoji.prefs()._Level === 3, null, { what: 'level 3 in the game' });
  await pagePoint(page, 'Left0');
  check(page.problems.every((p) => !/Uncaught|abort|RuntimeError/i.test(p)), 'the page failed: ' + page.problems.join('; '));
  await page.close();

  // Room again: the next visit finds the level and coins the full storage could not lose.
  page = await openGame(browser, url);
  await sleep(500);
  const back = await page.evaluate(() => window.linkmoji.prefs());
  check(back._Level === saved._Level && back.Gold_ === saved.Gold_, `after the full storage: level ${back._Level}, coins ${back.Gold_}; saved level ${saved._Level}, coins ${saved.Gold_}`);
  check(page.problems.length === 0, 'console errors: ' + page.problems.join('; '));
  await browser.close();
  await server.close();
});
