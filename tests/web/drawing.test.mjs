// The lobby and the board as the page draws them at scale 1, against the desktop's own drawing
// under Xvfb (docs/lobby.png, docs/board.png, from scripts/take-screenshots): where each caption's
// ink falls inside its label. A glyph edge may differ by a pixel between Qt's rasteriser and
// Chromium's; a label moved, a size step or another face is more.
import { after, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { Player, launch } from './harness.mjs';

const browser = await launch();
after(() => browser.close());
// A blank page of its own reads the pictures: the game's may forbid data: addresses.
const scratch = browser.newPage();
const desktopMenuBar = 19; // the desktop's screenshots keep the menu bar above the client area

// Each shown label with a caption: its box in the client area, in CSS px.
const labels = (page, view) => page.$$eval(`#${view} .client > :not(.lblValues, #amounts)`, (all) => {
    const client = all[0].parentElement.getBoundingClientRect();
    return all.filter((e) => e.checkVisibility() && e.textContent.trim()).map((e) => {
        const r = e.getBoundingClientRect();
        return { name: e.id || e.className, box: [r.x - client.x, r.y - client.y, r.width, r.height].map(Math.round) };
    });
});

// The bounds of the ink in each box of each picture, worked out in the browser, which reads PNG.
function inkIn(page, pictures, boxes) {
    return page.evaluate(async ({ pictures, boxes }) => Promise.all(pictures.map(async ({ png, top }) => {
        const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${png}`)).blob());
        const canvas = new OffscreenCanvas(image.width, image.height);
        const g = canvas.getContext('2d');
        g.drawImage(image, 0, 0);
        const { data, width } = g.getImageData(0, 0, image.width, image.height);
        const luma = (x, y) => {
            const p = 4 * (y * width + x);
            return 0.299 * data[p] + 0.587 * data[p + 1] + 0.114 * data[p + 2];
        };
        return boxes.map(([x, y, w, h]) => {
            // Ink is what stands out from the label's face, the shade most of its box has: dark
            // on the window's grey, white on a closed case.
            const counts = new Array(256).fill(0);
            for (let j = 0; j < h; ++j) for (let i = 0; i < w; ++i) ++counts[Math.round(luma(x + i, y + top + j))];
            const face = counts.indexOf(Math.max(...counts));
            let ink = null;
            for (let j = 0; j < h; ++j)
                for (let i = 0; i < w; ++i) {
                    if (Math.abs(luma(x + i, y + top + j) - face) < 96) continue;
                    ink = ink ? [Math.min(ink[0], i), Math.min(ink[1], j), Math.max(ink[2], i), Math.max(ink[3], j)]
                        : [i, j, i, j];
                }
            return ink;
        });
    })), { pictures, boxes });
}

// The page fits the client area to the window below its menu bar: room for the design's size
// exactly is scale 1.
async function atScale1(page, view) {
    const [width, height, bar] = await page.locator(`#${view}`).evaluate((v) => [v.querySelector('.client').offsetWidth,
        v.querySelector('.client').offsetHeight, v.querySelector('.menubar').offsetHeight]);
    await page.setViewportSize({ width, height: height + bar });
    // The page refits on the resize event, which comes with a later frame than the new size; what
    // it never reaches, compare() reports.
    await page.waitForFunction((v) => {
        const client = document.querySelector(`#${v} .client`);
        return client.getBoundingClientRect().width === client.offsetWidth;
    }, view, { timeout: 5000 }).catch(() => {});
}

async function compare(page, view, desktopPng) {
    await atScale1(page, view);
    const drawn = await page.locator(`#${view} .client`).evaluate((e) => {
        const r = e.getBoundingClientRect();
        return [r.x, r.y, r.width, r.height, e.offsetWidth, e.offsetHeight];
    });
    assert.deepEqual(drawn.slice(2), drawn.slice(4).concat(drawn.slice(4)), `the ${view} at ${drawn}, not at scale 1`);
    assert.ok(drawn.slice(0, 2).every(Number.isInteger), `the ${view} at ${drawn}`);
    const shown = await labels(page, view);
    const png = (await page.locator(`#${view} .client`).screenshot()).toString('base64');
    const [web, desktop] = await inkIn(await scratch, [{ png, top: 0 },
        { png: desktopPng.toString('base64'), top: desktopMenuBar }], shown.map((l) => l.box));
    const wrong = [];
    shown.forEach(({ name }, i) => {
        if (!web[i] || !desktop[i] || web[i].some((v, k) => Math.abs(v - desktop[i][k]) > 1))
            wrong.push(`${name}: ink from ${web[i]} on the page, from ${desktop[i]} on the desktop`);
    });
    return wrong;
}

// A system with neither the design's faces nor their twins, as a phone may be: each label asks
// for the face the page ships alone.
async function shippedFacesOnly(context, url) {
    await context.route(url, async (route) => {
        const response = await route.fetch();
        const body = (await response.text()).replace(/font-family: [^;]*("Zumo (?:Comic|Sans)");/g, 'font-family: $1;');
        await route.fulfill({ response, body });
    });
}

for (const [faces, prepare] of [["the system's faces", null], ['the faces the page ships', shippedFacesOnly]]) {
    test(`the page draws the lobby and the board as the desktop does, in ${faces}`, async () => {
        const docs = new URL('../../docs/', import.meta.url);
        const player = await Player.open(browser, '', {}, prepare);
        const { page } = player;
        await page.evaluate(() => document.fonts.ready);
        const fetched = () => page.evaluate(() => [...document.fonts].filter((f) => f.status === 'loaded')
            .map((f) => `${f.family} ${f.weight}`).sort());
        assert.deepEqual(await fetched(), prepare ? ['Zumo Comic 700', 'Zumo Sans 700'] : []);
        assert.deepEqual(await compare(page, 'lobby', await readFile(new URL('lobby.png', docs))), []);
        // The check itself: a label 2 px out of place is caught.
        await page.locator('#lobby .lblNew').evaluate((e) => { e.style.translate = '2px 0'; });
        assert.equal((await compare(page, 'lobby', await readFile(new URL('lobby.png', docs)))).length, 1);

        // The board as scripts/take-screenshots leaves it: case 13 chosen, two stages refused, two
        // of the third's cases opened.
        await page.locator('#lobby .lblNew').click();
        for (const c of [13, 1, 7, 19, 25, 4, 10, 'no', 2, 16, 22, 8, 12, 'no', 5, 21])
            await page.locator(c === 'no' ? '#box-no' : `#case-${c}`).click();
        await page.mouse.move(0, 0);
        assert.deepEqual(await compare(page, 'board', await readFile(new URL('board.png', docs))), []);
        assert.deepEqual(player.errors, []);
        await player.close();
    });
}
