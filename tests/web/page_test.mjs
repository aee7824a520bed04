// The page around the game: a download that fails says so and its retry button loads the game,
// a replay the game refuses is told on the page;
// a hidden tab that comes back is a return to the foreground (the app-open ad shows); the page
// neither scrolls nor selects; the game fills a wide window with bars of its own colour; the
// manifest's icons load at their sizes.
import { check, launch, openGame, pagePoint, runCase, serve, sleep, tap, tempDir, toFirstLevel, until } from './harness.mjs';

const setHidden = (page, hidden) => page.evaluate((h) => {
  Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
  Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
  document.dispatchEvent(new Event('visibilitychange'));
}, hidden);

await runCase('page', async () => {
  const server = await serve({ '/broken.txt': 'wait 1\njump 3 4\n' });
  const browser = await launch(tempDir('page'));

  server.setFailing('/linkmoji.data');
  let page = await browser.newPage();
  await page.goto(server.url);
  await page.waitForFunction(() => getComputedStyle(document.getElementById('retry')).display !== 'none', { timeout: 30000 });
  const said = await page.evaluate(() => document.getElementById('status').textContent);
  check(/could not be downloaded.*linkmoji\.data/.test(said), `the failed download is told: "${said}"`);
  server.setFailing(null);
  await page.click('#retry');
  await page.waitForFunction(() => window.linkmoji.firstFrameMs !== null, { timeout: 60000 });
  await page.close();

  // A replay the game refuses: its message on the page, not a page left loading.
  page = await browser.newPage();
  await page.goto(server.url + '?replay=broken.txt');
  await page.waitForFunction(() => /could not start/.test(document.getElementById('status').textContent), { timeout: 30000 });
  const refused = await page.evaluate(() => document.getElementById('status').textContent);
  check(/replay\.txt line 2/.test(refused), `the refusal names the file and line: "${refused}"`);
  await browser.close();

  // ads=none: the player closes the test ads, so the app-open ad stays up to be seen. A new
  // player, whose first launch shows none.
  const fresh = await launch(tempDir('page-foreground'));
  page = await openGame(fresh, server.url + '?ads=none', { width: 1280, height: 800 });
  await toFirstLevel(page);
  const box = await page.evaluate(() => { const r = document.getElementById('canvas').getBoundingClientRect(); return [r.width, r.height]; });
  check(Math.abs(box[0] / box[1] - 1080 / 1920) < 0.01 && box[1] > 790, `the portrait screen in a wide window: ${box}`);
  await sleep(1000);
  check(!(await page.evaluate(() => window.linkmoji.where('TestAdCloseButton'))), 'an ad was up before the tab was hidden');
  await setHidden(page, true);
  await sleep(500);
  await setHidden(page, false);
  await until(page, () => !!window.linkmoji.where('TestAdCloseButton'), null, { what: 'the app-open ad back in the foreground' });
  await tap(page, 'TestAdCloseButton');
  await until(page, () => !window.linkmoji.where('TestAdCloseButton'), null, { what: 'the app-open ad closed' });

  const still = await page.evaluate(() => {
    window.scrollTo(0, 500);
    document.getSelection().selectAllChildren(document.body);
    return { scrolled: window.scrollY, style: getComputedStyle(document.body).userSelect, touch: getComputedStyle(document.body).touchAction };
  });
  check(still.scrolled === 0 && still.style === 'none' && still.touch === 'none', `the page moves or selects: ${JSON.stringify(still)}`);

  // Installable: the manifest's pictures are there at the sizes it names, 192 and 512 among them
  // (what a browser asks of an app before it offers to install it).
  const icons = await page.evaluate(async () => {
    const m = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
    return Promise.all(m.icons.map((i) => new Promise((resolve) => {
      const img = new Image();
      img.onload = () => resolve({ sizes: i.sizes, got: `${img.naturalWidth}x${img.naturalHeight}` });
      img.onerror = () => resolve({ sizes: i.sizes, got: 'not loaded' });
      img.src = new URL(i.src, document.baseURI).href;
    })));
  });
  const wrong = icons.filter((i) => i.sizes !== 'any' && i.sizes !== i.got);
  check(wrong.length === 0 && icons.length > 0, `manifest icons: ${JSON.stringify(icons)}`);
  check(['192x192', '512x512'].every((s) => icons.some((i) => i.got === s)), `no 192 or 512 px icon: ${JSON.stringify(icons)}`);
  check(page.problems.length === 0, 'console errors: ' + page.problems.join('; '));
  await fresh.close();
  await server.close();
});
