// The page in Firefox ESR as well, played with the mouse: privacy screen, menu, a first level
// won by dragging between the emoji, and the progress kept across a reload.
import { check, click, findFirefox, launchFirefox, mouseDrag, runCase, scene, serve, sleep, tempDir, until } from './harness.mjs';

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
  const dump = await until(page, () => window.linkmoji.where('Left0') && JSON.parse(window.linkmoji.dumpScene()), null, { what: 'the first level' });
  const active = new Set(dump.objects.filter((o) => o.active).map((o) => o.path));
  const ids = {};
  for (const o of dump.objects) {
    const m = o.path.match(/NormalStyleButtonHolderBase\/(?:.*\/)?PairRow\d+\/(Left|Right)(\d+)\/Id$/);
    if (m && active.has(o.path.slice(0, -3))) ids[m[1] + m[2]] = o.text;
  }
  for (const l of Object.keys(ids).filter((k) => k.startsWith('Left'))) {
    await mouseDrag(page, l, Object.keys(ids).find((k) => k.startsWith('Right') && ids[k] === ids[l]));
    await sleep(300);
  }
  await until(page, () => window.linkmoji.prefs()._Level === 2, null, { what: 'level 2 stored' });
  await page.reload();
  await page.waitForFunction(() => window.linkmoji && window.linkmoji.firstFrameMs !== null, { timeout: 60000 });
  const kept = await page.evaluate(() => window.linkmoji.prefs());
  check(kept._Level === 2, `after a reload in Firefox: level ${kept._Level}`);
  check(problems.length === 0, 'console errors: ' + problems.join('; '));
  await browser.close();
  await server.close();
});
