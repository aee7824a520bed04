// Every mode opened once from the menu in the browser by touch (and settings' replay copied): Dot Connect, Sand Drop and the
// challenge list; the two modes left again by the pause screen's home button, and the back key
// on the list asking whether to leave; and a Dot Connect level won by its SOLVE button.
import { check, launch, openGame, runCase, serve, sleep, tap, tempDir, until, pagePoint } from './harness.mjs';

const sceneName = (page) => page.evaluate(() => JSON.parse(window.linkmoji.dumpScene()).scene);
const shown = (page, name) => page.evaluate((n) => !!window.linkmoji.where(n), name);

await runCase('modes', async () => {
  const server = await serve();
  const browser = await launch(tempDir('modes'));
  const page = await openGame(browser, server.url + '?ads=skip');
  await tap(page, 'BtnPrivacyAccept');
  await pagePoint(page, 'BtnPlayMode_Main');
  const menu = await sceneName(page);

  const opened = [];
  for (const mode of ['Connect', 'Drag']) {
    await tap(page, 'BtnPlayMode_' + mode);
    const name = await until(page, (m) => { const s = JSON.parse(window.linkmoji.dumpScene()).scene; return s !== m && s; }, menu, { what: `the ${mode} scene` });
    await sleep(1500);
    await tap(page, 'PauseBtn');
    await tap(page, 'PauseScreenHomeBtn');
    await until(page, (m) => JSON.parse(window.linkmoji.dumpScene()).scene === m, menu, { what: `the menu again after ${name}` });
    await pagePoint(page, 'BtnPlayMode_Main');
    opened.push(name);
  }
  check(opened.length === 2, `modes opened: ${opened.join(', ')}`);

  // Settings' "copy replay" puts what the run recorded on the clipboard, for a bug report.
  await browser.defaultBrowserContext().overridePermissions(server.url.replace(/\/$/, ''), ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  await tap(page, 'BtnSettings');
  await tap(page, 'BtnCopyReplay');
  const copied = await until(page, () => navigator.clipboard.readText().then((t) => t || null), null, { what: 'the copied replay' });
  const recorded = await page.evaluate(() => window.linkmoji.recording());
  check(copied.startsWith('# Linkmoji replay') && /click|down|up/.test(copied) && recorded.startsWith(copied.split('\n').slice(0, 3).join('\n')),
        'the copied replay is not the recording: ' + copied.slice(0, 200));
  await tap(page, 'BtnSettingsClose');

  await tap(page, 'BtnChallangeList');
  await pagePoint(page, 'ChallangeListScreen');
  // The keyboard's Escape is the phone's back key: over the menu it asks whether to leave, as
  // the desktop program does.
  await page.keyboard.press('Escape');
  await until(page, () => !!window.linkmoji.where('ExitMenu'), null, { what: 'the exit question after the back key' });
  check(page.problems.length === 0, 'console errors: ' + page.problems.join('; '));
  await page.close();

  // A Dot Connect level won by its SOLVE button (its video watched to the end) and NEXT.
  const watch = await openGame(browser, server.url + '?ads=watch');
  await tap(watch, 'BtnPlayMode_Connect');
  const before = await watch.evaluate(() => window.linkmoji.prefs());
  await tap(watch, 'SolveBtn');
  await pagePoint(watch, 'BtnWinNext', 60000);
  await sleep(1500);
  await tap(watch, 'BtnWinNext');
  const after = await until(watch, (b) => {
    const p = window.linkmoji.prefs();
    return Object.keys(p).some((k) => /connect/i.test(k) && typeof p[k] === 'number' && p[k] > (b[k] || 0)) && p;
  }, before, { what: 'the connect progress stored' });
  const advanced = Object.keys(after).filter((k) => /connect/i.test(k) && after[k] !== before[k]);
  check(advanced.length > 0, 'no connect key changed');
  check(watch.problems.length === 0, 'console errors: ' + watch.problems.join('; '));
  await browser.close();
  await server.close();
});
