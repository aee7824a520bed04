// The page in Firefox ESR as well, played with the mouse: privacy screen, menu, a first level
// won by dragging between the emoji, and the progress kept across a reload.
import { check, click, findFirefox, launchFirefox, linkNormalPairs, mouseDrag, runCase, scene, serve, sleep, tempDir, until } from './harness.mjs';

await runCase('firefox', async () => {
  check(findFirefox(), 'no firefox-esr (scripts/install-deps --web installs it)');
  const server = await serve();
  const browser = await launchFirefox(tempDir('firefox'));
  const page = await browser.newPage();
  const problems = [];
  page.on('console', (m) => { if (m.type() === 'error') problems.push(m.text()); });
  page.on('pageerror', (e) => problems.push(e.message));
  await page.setViewport({ width: 540, height: 900 });
  await page.goto(server.url + '?ads=skip');
  await page.waitForFunction(() => window.linkmoji && window.linkmoji.firstFrameMs !== null, { timeout: 60000 });
  await click(page, 'BtnPrivacyAccept');
  await click(page, 'BtnPlayMode_Main');
  await until(page, () => !!window.linkmoji.where('Left0'), null, { what: 'the first level' });
  await linkNormalPairs(page, { move: mouseDrag });
  await until(page, () => window.linkmoji.prefs()._Level === 2, null, { what: 'level 2 stored' });
  await page.reload();
  await page.waitForFunction(() => window.linkmoji && window.linkmoji.firstFrameMs !== null, { timeout: 60000 });
  const kept = await page.evaluate(() => window.linkmoji.prefs());
  check(kept._Level === 2, `after a reload in Firefox: level ${kept._Level}`);
  check(problems.length === 0, 'console errors: ' + problems.join('; '));
  await browser.close();
  await server.close();
});
