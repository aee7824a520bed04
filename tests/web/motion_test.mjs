// The browser's prefers-reduced-motion reaches the game: with "reduce" Settings > Less motion
// shows on until the player turns it off, and the player's choice then holds on the next visit;
// without it the switch shows off.
import { check, launch, openGame, runCase, serve, sleep, tap, tempDir, until } from './harness.mjs';

const shown = (page, name) => page.evaluate((n) => !!window.linkmoji.where(n), name);

async function settings(browser, url, reduce) {
  const page = await browser.newPage();
  await page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: reduce ? 'reduce' : 'no-preference' }]);
  await openGame(browser, url, { page });
  if (await until(page, () => !!(window.linkmoji.where('BtnPrivacyAccept') || window.linkmoji.where('BtnSettings')), null,
                  { what: 'the privacy screen or the menu' }) && await shown(page, 'BtnPrivacyAccept'))
    await tap(page, 'BtnPrivacyAccept');
  await tap(page, 'BtnSettings');
  await until(page, () => !!(window.linkmoji.where('MotionBtnOn') || window.linkmoji.where('MotionBtnOff')), null,
              { what: 'the motion switch' });
  return page;
}

await runCase('motion', async () => {
  const server = await serve();
  const browser = await launch(tempDir('motion'));
  let page = await settings(browser, server.url + '?ads=skip', false);
  check(await shown(page, 'MotionBtnOn'), 'with no preference the switch offers less motion');
  await page.close();

  page = await settings(browser, server.url + '?ads=skip', true);
  check(await shown(page, 'MotionBtnOff'), 'the browser asks for less motion, yet the switch shows it off');
  await tap(page, 'MotionBtnOff');
  await until(page, () => !!window.linkmoji.where('MotionBtnOn'), null, { what: 'the switch turned off' });
  check(page.problems.length === 0, page.problems.join('\n'));
  await sleep(500); // the store's commit reaches the browser's storage
  await page.close();

  page = await settings(browser, server.url + '?ads=skip', true);
  check(await shown(page, 'MotionBtnOn'), "the player's choice does not outlast the visit");
  await browser.close();
  await server.close();
});
