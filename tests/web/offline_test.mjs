// After a first visit the page plays with no network: it loads from the service worker's copy,
// and the game plays as an offline phone does: the no-internet alert at each check, OK to the
// Wi-Fi page, back to the game, and a level won between alerts.
import { check, drag, launch, linkNormalPairs, openGame, runCase, scene, serve, sleep, tap, tempDir, until, pressOnThroughWin } from './harness.mjs';

const shown = (page, name) => page.evaluate((n) => !!window.linkmoji.where(n), name);

// Answers the alert if it is up: OK, then back from the Wi-Fi page. Returns whether it was.
async function dismissAlert(page) {
  if (!(await shown(page, 'AlertDialogPositiveButton'))) return false;
  await tap(page, 'AlertDialogPositiveButton');
  await until(page, () => !!window.linkmoji.where('WifiSettingsBack'), null, { what: 'the Wi-Fi page' });
  await tap(page, 'WifiSettingsBack');
  await until(page, () => !window.linkmoji.where('WifiSettingsBack'), null, { what: 'back in the game' });
  return true;
}

await runCase('offline', async () => {
  const server = await serve();
  const browser = await launch(tempDir('offline'));
  let page = await openGame(browser, server.url + '?ads=skip');
  check(await page.evaluate(() => window.linkmoji.offlineReady), 'the service worker kept no copy');
  await page.close();

  server.setOffline(true);
  page = await browser.newPage();
  await page.setOfflineMode(true);
  page = await openGame(browser, server.url + '?ads=skip', { page });
  const served = server.stats.requests.length;

  let alerts = 0;
  // Every step waits through the alerts that come meanwhile.
  async function whenFree(name) {
    const end = Date.now() + 60000;
    while (Date.now() < end) {
      if (await dismissAlert(page)) { alerts++; continue; }
      if (await shown(page, name)) return;
      await sleep(100);
    }
    throw new Error(`"${name}" never came`);
  }
  await whenFree('BtnPrivacyAccept');
  await tap(page, 'BtnPrivacyAccept');
  await whenFree('BtnPlayMode_Main');
  await tap(page, 'BtnPlayMode_Main');
  await whenFree('Left0');
  // An alert up right after a check leaves 10 s of play: enough for a first level.
  await until(page, () => !!window.linkmoji.where('AlertDialogPositiveButton'), null, { timeout: 20000, what: 'the first alert in the level' });
  await dismissAlert(page);
  alerts++;
  await linkNormalPairs(page);
  await pressOnThroughWin(page);
  await until(page, () => window.linkmoji.prefs()._Level === 2, null, { what: 'level 2 stored' });
  // And the next check still comes.
  await until(page, () => !!window.linkmoji.where('AlertDialogPositiveButton'), null, { timeout: 20000, what: 'the alert after the win' });
  await dismissAlert(page);
  alerts++;
  check(alerts >= 2, `${alerts} alerts dismissed`);
  check(server.stats.requests.length === served, 'the offline page reached the server');
  check(page.problems.filter((p) => !/net::ERR_INTERNET_DISCONNECTED/.test(p)).length === 0, 'console errors: ' + page.problems.join('; '));
  await browser.close();
  await server.close();
});
