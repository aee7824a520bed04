// The page played by keyboard alone: Tab and Shift+Tab move the game's focus (the browser's own
// focus stays on the game), Enter presses the focused button, so the privacy screen is accepted
// and the first level started without a touch.
import { check, launch, openGame, runCase, serve, sleep, tempDir, until, pagePoint } from './harness.mjs';

const focused = (page) => page.evaluate(() => {
  const o = JSON.parse(window.linkmoji.dumpScene()).objects.find((x) => x.focused);
  return o ? o.path : '';
});

// Presses Tab until the focused object's path ends with `name`; the path of each stop passed.
async function tabTo(page, name) {
  const seen = [];
  for (let i = 0; i < 30; ++i) {
    const now = await focused(page);
    if (now.endsWith('/' + name)) return seen;
    seen.push(now);
    await page.keyboard.press('Tab');
    await sleep(150);
  }
  throw new Error(`Tab never reached ${name}; it went over ${seen.join(', ')}`);
}

await runCase('keyboard', async () => {
  const server = await serve();
  const browser = await launch(tempDir('keyboard'));
  const page = await openGame(browser, server.url + '?ads=skip');
  await pagePoint(page, 'BtnPrivacyAccept');
  await page.keyboard.press('Tab'); // shows the focus
  await sleep(150);
  check((await focused(page)) !== '', 'the first Tab put the focus nowhere');
  await tabTo(page, 'BtnPrivacyAccept');
  await page.keyboard.press('Enter');
  await pagePoint(page, 'BtnPlayMode_Main');
  const passed = await tabTo(page, 'BtnPlayMode_Main');
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  await sleep(150);
  check((await focused(page)) === passed[passed.length - 1], 'Shift+Tab did not go back to ' + passed[passed.length - 1]);
  await page.keyboard.press('Tab');
  await sleep(150);
  await page.keyboard.press('Enter');
  await pagePoint(page, 'PauseBtn');
  const prefs = await page.evaluate(() => window.linkmoji.prefs());
  check(prefs._PrivacyPolicy === 1, 'the privacy screen was not accepted: ' + JSON.stringify(prefs._PrivacyPolicy));
  check(await page.evaluate(() => document.activeElement === document.body || document.activeElement.id === 'canvas'),
        'Tab moved the browser focus off the game');
  check(page.problems.length === 0, 'console errors: ' + page.problems.join('; '));
  await browser.close();
  await server.close();
});
