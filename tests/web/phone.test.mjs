// A game by taps on a phone held sideways: the whole board and each box on the screen, every case
// and button big enough for a finger, and an address without a name.
import { after, test } from 'node:test';
import assert from 'node:assert/strict';
import { Player, launch, site } from './harness.mjs';
import { serve } from './serve.mjs';

const browser = await launch();
after(() => browser.close());
const screen = { width: 915, height: 412 };
const phone = { viewport: screen, hasTouch: true, isMobile: true, deviceScaleFactor: 2 };

async function fits(page, selector) {
    await page.locator(selector).waitFor(); // a box opens a moment after the tap that brings it
    const box = await page.locator(selector).boundingBox();
    assert.ok(box, `${selector} is not shown`);
    assert.ok(box.width >= 24 && box.height >= 24, `${selector} is ${box.width} x ${box.height}`);
    assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= screen.width &&
        box.y + box.height <= screen.height, `${selector} is off the screen at ${JSON.stringify(box)}`);
}

async function tap(page, selector) {
    await fits(page, selector);
    await page.locator(selector).tap();
}

test('a game by taps on a phone held sideways', async () => {
    const player = await Player.open(browser, '', phone);
    const { page } = player;
    await fits(page, '#lobby .client');
    await tap(page, '#lobby .lblNew');
    await fits(page, '#board .client');
    for (let c = 1; c <= 25; ++c) await fits(page, `#case-${c}`);
    for (let c = 13; c <= 19; ++c) await tap(page, `#case-${c}`);
    await page.locator('#box-yes').waitFor();
    await fits(page, '#box');
    assert.match(await page.locator('#box-text').textContent(), /hmmm\.\.\. \.\.\. the banker is offering you \$\d+\./);
    await tap(page, '#box-no');
    for (let c = 1; c <= 5; ++c) await tap(page, `#case-${c}`);
    await tap(page, '#box-yes');
    await tap(page, '#box-ok'); // SOLD!
    await page.locator('#box-text').filter({ hasText: 'Your case contained' }).waitFor({ timeout: 15000 });
    await tap(page, '#box-ok');
    await tap(page, '#lobby .lblNew');
    assert.deepEqual(player.errors, []);
    await player.close();
});

// The lobby is written in the page, so its first frame waits for no module: with none loaded, it
// shows whole and fitted to the screen (unfitted, it would overflow the phone's height).
test('the lobby on a phone before any module has loaded', async () => {
    const server = await serve(site);
    const context = await browser.newContext({ ...phone, serviceWorkers: 'block' });
    await context.route('**/*.js', (route) => route.abort());
    const page = await context.newPage();
    await page.goto(server.url);
    await fits(page, '#lobby .client');
    for (const command of ['.lblNew', '.lblHelp', '.lblAbout', '.lblExit']) await fits(page, `#lobby ${command}`);
    assert.deepEqual(await page.locator('#lobby .client > *').allTextContents(),
        ['Zumo or No Zumo', 'New Game', 'How to Play', 'About the Game', 'Exit the Game']);
    assert.deepEqual(await page.locator('#lobby .menubar [role="menuitem"]').allTextContents(), ['File', 'Help']);
    await context.close();
    await server.close();
});
