// The web rows of the bench: the page in headless Chromium on a private loopback server, each
// figure beside a floor measured in the same run (a page of one word, a button), then the site's
// weight and Lighthouse's scores.   usage: node bench/bench_web.mjs [SITE]   (default build/web)
import { execFile } from 'node:child_process';
import { cp, mkdtemp, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import { cpus, loadavg, tmpdir } from 'node:os';
import { join, relative } from 'node:path';
import { promisify } from 'node:util';
import { gzipSync } from 'node:zlib';
import { launch, site as builtSite } from '../tests/web/harness.mjs';
import { serve } from '../tests/web/serve.mjs';

const Runs = 10;
const Presses = 5; // cases 2..6 each run: openings that bring no offer
const Frame = 1000 / 60;
const site = process.argv[2] ?? builtSite;

// In the page before its scripts: the time from navigation to the frame after the one in which
// what the player is to see is first there (kind: 'floor' or 'game'), and each press's time from
// the pointer going down to the frame after the page's answer to it.
function probe(kind) {
    const shown = kind === 'floor' ? () => document.querySelector('button')?.checkVisibility()
        : () => document.querySelector('#lobby .lblNew')?.checkVisibility() && document.fonts.status === 'loaded';
    const look = () => {
        if (shown()) requestAnimationFrame(() => { window.__firstFrame = performance.now(); });
        else requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
    // The lobby answers a press once the logic has given its commands their sizes.
    const answers = kind === 'floor' ? shown : () => document.querySelector('#lobby .lblNew')?.style.fontSize;
    const wait = () => (answers() ? (window.__answers = performance.now()) : requestAnimationFrame(wait));
    requestAnimationFrame(wait);
    window.__presses = [];
    addEventListener('pointerdown', (e) => {
        const down = e.timeStamp;
        const changed = new MutationObserver(() => {
            changed.disconnect();
            requestAnimationFrame(() => window.__presses.push(performance.now() - down));
        });
        changed.observe(document.body, { subtree: true, childList: true, attributes: true, characterData: true });
    }, true);
}

const floorPage = '<!doctype html><html lang="en"><title>Floor</title><meta name="viewport" ' +
    'content="width=device-width"><button onclick="this.textContent=\'Pressed\'">Zumo</button></html>';
const pages = {
    floor: {
        press: async (page) => {
            for (let i = 0; i < Presses; ++i) await page.click('button');
        },
    },
    game: {
        press: async (page) => {
            await page.click('#lobby .lblNew');
            await page.click('#case-1');
            await page.evaluate(() => { window.__presses = []; });
            for (let c = 2; c < 2 + Presses; ++c) await page.click(`#case-${c}`);
        },
    },
};

async function measure(browser, url, kind) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
    await context.addInitScript(probe, kind);
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForFunction(() => window.__firstFrame !== undefined && window.__answers !== undefined);
    const [firstFrame, answers] = await page.evaluate(() => [window.__firstFrame, window.__answers]);
    await pages[kind].press(page);
    await page.waitForFunction((n) => window.__presses.length >= n, Presses);
    const presses = await page.evaluate(() => window.__presses);
    await context.close();
    return { firstFrame, answers, presses };
}

const stats = (values) => {
    const v = [...values].sort((a, b) => a - b);
    return { min: v[0], median: v[Math.floor(v.length / 2)], max: v.at(-1) };
};
const cell = (s, d = 1) => `${s.min.toFixed(d)} / **${s.median.toFixed(d)}** / ${s.max.toFixed(d)}`;
const row = (...cells) => console.log(`| ${cells.join(' | ')} |`);

async function files(folder) {
    const all = await readdir(folder, { recursive: true, withFileTypes: true });
    return Promise.all(all.filter((e) => e.isFile()).map(async (e) => {
        const bytes = await readFile(join(e.parentPath ?? e.path, e.name));
        return { name: relative(folder, join(e.parentPath ?? e.path, e.name)), raw: bytes.length,
            gzip: gzipSync(bytes, { level: 9 }).length };
    }));
}

// Lighthouse's own run of Chromium over the lobby: its scores out of 100, or why there are none.
async function lighthouse(url) {
    const bin = new URL('../tests/web/node_modules/.bin/lighthouse', import.meta.url).pathname;
    const flags = ['--headless=new', '--disable-gpu', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', '--no-first-run',
        ...(process.getuid() === 0 ? ['--no-sandbox'] : [])];
    try {
        const { stdout } = await promisify(execFile)(bin, [url, '--output=json', '--quiet',
            '--only-categories=performance,accessibility,best-practices', `--chrome-flags=${flags.join(' ')}`],
        { env: { ...process.env, CHROME_PATH: process.env.ZUMO_CHROMIUM ?? '/usr/bin/chromium' },
            maxBuffer: 64 << 20, timeout: 180000 });
        const report = JSON.parse(stdout);
        const score = (c) => report.categories[c]?.score;
        if (report.runtimeError) return `could not score: ${report.runtimeError.message}`;
        return ['performance', 'accessibility', 'best-practices']
            .map((c) => `${c} ${score(c) === null ? 'none' : Math.round(100 * score(c))}`).join(', ') +
            ` (Lighthouse ${report.lighthouseVersion}, ${report.configSettings.formFactor}, ` +
            `Chromium ${report.environment.hostUserAgent.match(/Chrome\/([\d.]+)/)?.[1]})`;
    } catch (e) {
        return `could not score: ${String(e.stderr || e.message).trim().split('\n').slice(-3).join(' ')}`;
    }
}

const floorFolder = await mkdtemp(join(tmpdir(), 'zumo-floor-'));
await writeFile(join(floorFolder, 'index.html'), floorPage);
// The site as a system with neither the design's faces nor their twins meets it (a phone, say):
// each label asks for the face the page ships alone, which is then fetched before the first frame.
const shippedFolder = await mkdtemp(join(tmpdir(), 'zumo-shipped-'));
await cp(site, shippedFolder, { recursive: true });
const html = await readFile(join(site, 'index.html'), 'utf8');
await writeFile(join(shippedFolder, 'index.html'),
    html.replace(/font-family: [^;]*("Zumo (?:Comic|Sans)");/g, 'font-family: $1;'));
const servers = { floor: await serve(floorFolder), game: await serve(site), shipped: await serve(shippedFolder) };
const browser = await launch();
const results = { floor: [], game: [], shipped: [] };
const loadBefore = loadavg()[0].toFixed(2);
await measure(browser, servers.game.url, 'game'); // warm-up: the disk cache and the first compile
for (let i = 0; i < Runs; ++i)
    for (const kind of i % 2 ? ['shipped', 'game', 'floor'] : ['floor', 'game', 'shipped'])
        results[kind].push(await measure(browser, servers[kind].url, kind === 'floor' ? 'floor' : 'game'));
await browser.close();

console.log(`${Runs} runs of each, alternating, after one warm-up run; headless Chromium ` +
    `${browser.version()}; ${cpus().length} cores, ${cpus()[0].model}; load average ${loadBefore} ` +
    `before, ${loadavg()[0].toFixed(2)} after. Each cell: min / **median** / max; targets on the median.\n`);
console.log('| figure | floor | page | page vs floor | target | met |\n|---|---|---|---|---|---|');
const first = Object.fromEntries(['floor', 'game', 'shipped'].map((k) => [k, stats(results[k].map((r) => r.firstFrame))]));
for (const [kind, faces] of [['game', 'in the system\'s faces'], ['shipped', 'in the faces the page ships, fetched']]) {
    const ratio = first[kind].median / first.floor.median;
    row(`web: navigation → lobby's first frame, ${faces} (ms)`, cell(first.floor), cell(first[kind]),
        `${ratio.toFixed(2)}x`, '≤ 1.2x', ratio <= 1.2 ? 'yes' : '**no**');
}
const answers = Object.fromEntries(['floor', 'game'].map((k) => [k, stats(results[k].map((r) => r.answers))]));
row('web: navigation → the lobby answers a press, in the system\'s faces (ms)', cell(answers.floor), cell(answers.game),
    `${(answers.game.median / answers.floor.median).toFixed(2)}x`, '—', 'yes');
const press = Object.fromEntries(['floor', 'game'].map((k) => [k, stats(results[k].flatMap((r) => r.presses))]));
row(`web: case press → next frame (ms, ${Presses} a run)`, cell(press.floor, 2), cell(press.game, 2),
    `${(press.game.median - press.floor.median).toFixed(2)} ms more`, `≤ ${Frame.toFixed(1)} ms`,
    press.game.median <= Frame ? 'yes' : '**no**');
const [floorFiles, siteFiles] = [await files(floorFolder), await files(site)];
const sum = (list, k) => list.reduce((n, f) => n + f[k], 0);
const kb = (n) => `${(n / 1024).toFixed(1)} KB`;
row('web: the whole site, fonts included, raw (KB)', kb(sum(floorFiles, 'raw')), kb(sum(siteFiles, 'raw')), '—', '—', 'yes');
const gzipped = sum(siteFiles, 'gzip');
row('web: the whole site, fonts included, each file gzip -9 (KB)', kb(sum(floorFiles, 'gzip')), kb(gzipped), '—',
    '< 300 KB', gzipped < 300 * 1024 ? 'yes' : '**no**');
const heaviest = siteFiles.sort((a, b) => b.gzip - a.gzip).slice(0, 4).map((f) => `${f.name} ${kb(f.gzip)}`);
console.log(`\nHeaviest gzipped: ${heaviest.join(', ')}.`);
console.log(`Lighthouse over the lobby: ${await lighthouse(servers.game.url)}.`);
await Promise.all(Object.values(servers).map((s) => s.close()));
await rm(floorFolder, { recursive: true });
await rm(shippedFolder, { recursive: true });
