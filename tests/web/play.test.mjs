// A blind player's whole game by keys in Chromium, judged by what a screen reader is given: the
// focused element's role and name from Chromium's accessibility tree, and each announcement in its
// order against the focus moves; axe over the lobby, the board and every kind of box on the way.
// Then the address's name as a player may mistype it, and a game offline after the first visit.
import { after, test } from 'node:test';
import assert from 'node:assert/strict';
import { AxeBuilder } from '@axe-core/playwright';
import { AMOUNT, Player, launch } from './harness.mjs';

const browser = await launch();
after(() => browser.close());

const dollars = (a) => Number(a.replace(/[$,]/g, ''));
// The first list in the text: two presses in one frame are said together, in one change.
const amounts = (text) => {
    const [, count, listed] = text.match(/(\d+) cases? remains?, holding (.*?)\.(?:\s|$)/);
    const list = listed.match(new RegExp(AMOUNT, 'g'));
    assert.equal(list.length, Number(count), text);
    return list;
};

async function axe(player, where) {
    const { violations } = await new AxeBuilder({ page: player.page })
        .withTags(['wcag2a', 'wcag2aa', 'wcag21aa', 'wcag22aa', 'best-practice']).analyze();
    const found = [];
    for (const v of violations)
        for (const node of v.nodes) {
            // The design draws an opened amount white on the value board's light grey, so that it
            // reads as gone: the one contrast the game keeps, on those labels alone.
            const designed = v.id === 'color-contrast' && await player.page.$eval(String(node.target),
                (e) => e.matches('.lblValues') && getComputedStyle(e).color === 'rgb(255, 255, 255)');
            if (!designed) found.push(`${v.id} at ${node.target}: ${v.help}`);
        }
    assert.deepEqual(found, [], `axe on ${where}`);
}

async function focused(player, role, name) {
    const f = await player.focus();
    assert.equal(f.role, role, `focus on ${JSON.stringify(f)}`);
    assert.match(`${f.name}, ${f.description}`, name);
}

const greeting = (name) => `Ring... Ring... Ring... Hello? Yes, hmmm... ${name}... the banker is offering you $`;

async function boxSays(player, pattern) {
    const box = await player.cdp.send('Runtime.evaluate', { expression: 'document.getElementById("box")' });
    const [node] = (await player.cdp.send('Accessibility.getPartialAXTree',
        { objectId: box.result.objectId, fetchRelatives: false })).nodes;
    assert.equal(node.role.value, 'dialog');
    assert.ok(node.name.value.includes(pattern), `the box is named ${node.name.value}`);
    return node.name.value;
}

test('a whole game by keys, as a screen reader hears it', async () => {
    const name = ' <b>Ann</b> & <img src=x onerror="document.title=1"> ';
    const player = await Player.open(browser, `?name=${encodeURIComponent(name)}`);
    const { page } = player;
    const key = (k) => page.keyboard.press(k);
    await axe(player, 'the lobby');

    await key('Tab');
    await player.until('focus New Game');
    await focused(player, 'button', /^New Game/);
    await key('Enter');
    // The focus lands on the board first, so nothing cuts the instructions short.
    assert.match(await player.until('focus', String.raw`say Choose your case \(by clicking on the case\)\.`,
        'say Press Tab to reach the cases, and V to hear the amounts still in play\\.'), /^focus/);
    await key('Tab');
    await focused(player, 'button', /^Case 1\b.*closed/);
    await axe(player, 'the board');
    await key('v');
    await key('v'); // a repeat is heard again, not swallowed as an unchanged region
    const board = amounts(await player.until('say 25 cases remain', 'say 25 cases remain'));
    assert.deepEqual(board, [...board].sort((a, b) => dollars(b) - dollars(a)));

    await key('Enter');
    await player.until('focus case-2', 'say Case 1 is now your case\\.', 'say Now you have to pick 6 cases');
    await focused(player, 'button', /^Case 2\b.*closed/);
    assert.match((await page.locator('#case-1').getAttribute('aria-description')) ??
        await page.locator('#case-1').getAttribute('aria-label'), /your case/);
    const opened = [];
    for (let c = 2; c <= 6; ++c) {
        await key('Enter');
        const text = await player.until(`focus case-${c + 1}`, `say Case ${c} held (${AMOUNT})\\.`);
        opened.push(text.match(new RegExp(`held (${AMOUNT})`))[1]);
    }
    // Enter held on the stage's last case: the key repeats, and the offer it brings up waits for
    // a key of its own.
    await page.keyboard.down('Enter');
    await page.keyboard.down('Enter');
    await page.keyboard.up('Enter');
    await player.until('focus box-yes');
    await page.waitForTimeout(300);
    await focused(player, 'button', /^Yes/);
    assert.ok(await page.locator('#box').evaluate((b) => b.open), 'a held Enter answered the offer');
    // The name as text: upper-cased and trimmed, never markup.
    await boxSays(player, greeting('<B>ANN</B> & <IMG SRC=X ONERROR="DOCUMENT.TITLE=1">'));
    assert.equal(await page.locator('#box img, #box b').count(), 0);
    await axe(player, 'the offer');

    await key('Escape');
    const refused = await player.until('focus case-8', 'say Now you have to pick 5 cases');
    assert.match(refused, /Case 7 held/, 'case 7\'s amount was said before the offer had the focus');
    opened.push(refused.match(new RegExp(`Case 7 held (${AMOUNT})`))[1]);
    await key('ArrowDown'); // the column, then back
    await focused(player, 'button', /^Case 13\b/);
    await key('ArrowUp');
    await focused(player, 'button', /^Case 8\b/);

    await key('Alt+H');
    await player.until('focus box-ok');
    await boxSays(player, 'Zumo');
    await axe(player, 'an OK box');
    await key('Enter');
    await player.until('focus case-8');
    await key('v');
    const left = amounts(await player.until('say 19 cases remain'));
    assert.deepEqual(left, board.filter((a) => !opened.includes(a)));

    for (let c = 8; c <= 11; ++c) {
        await key('Enter');
        await player.until(`focus case-${c + 1}`, `say Case ${c} held ${AMOUNT}\\.`);
    }
    await key('Enter');
    await player.until('focus box-yes');
    await key('Enter');
    await player.until('focus box-ok');
    await boxSays(player, 'SOLD!');
    await key('Enter');
    await player.until('say Case 1, your case, is being opened\\.', 'focus box-ok');
    const verdict = await boxSays(player, "You accepted the banker's offer. Your case contained $");
    assert.ok(left.includes(verdict.match(new RegExp(`contained (${AMOUNT})`))[1]), verdict);
    await axe(player, 'the closing message');
    await key('Enter');
    await player.until('focus');
    await focused(player, 'button', /^New Game/);
    // The boxes are spoken as they open, never again through the live region.
    assert.doesNotMatch(JSON.stringify(await page.evaluate(() => window.__heard)), /say.*(Ring\.\.\.|SOLD!|Thank you)/);
    assert.equal(await page.title(), 'Zumo or No Zumo');

    // Exit: a tab the page did not open stays, showing that the game has ended.
    await key('Control+X');
    await player.until('focus ended-title');
    await axe(player, 'the ended view');
    await page.locator('#play-again').click();
    await page.locator('#lobby .lblNew').waitFor();

    // The browser keeps Ctrl+N, R and H for itself: the menus show Alt with the letter, and it works.
    for (const letter of 'NRH')
        assert.ok(await page.locator(`[aria-keyshortcuts="Alt+${letter}"]`).count(), `no item shows Alt+${letter}`);
    // The name as a player may mistype it, each as plain text in the offer.
    for (const [query, shown] of [['?name=', ''], [`?name=${'x'.repeat(5000)}`, 'X'.repeat(5000)]]) {
        await page.goto(player.server.url + query);
        await player.ready();
        await key('Alt+N');
        for (let c = 1; c <= 7; ++c) await page.locator(`#case-${c}`).click();
        await page.locator('#box-no').waitFor();
        await boxSays(player, greeting(shown));
        await page.locator('#box-no').click();
        await key('Alt+R');
        await page.locator('#lobby .lblNew').waitFor();
    }

    // Offline after a first visit: the service worker has the whole site.
    await page.goto(player.server.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await player.context.setOffline(true);
    await player.server.close();
    await page.reload();
    await player.ready();
    await page.locator('#lobby .lblNew').click();
    for (let c = 1; c <= 7; ++c) await page.locator(`#case-${c}`).click();
    await page.locator('#box-yes').click();
    await page.locator('#box-ok').click(); // SOLD!
    await page.locator('#box-ok').click({ timeout: 15000 }); // after the slide, the verdict
    await page.locator('#lobby .lblNew').waitFor();
    assert.deepEqual(player.errors, []);
    await player.close();
});
