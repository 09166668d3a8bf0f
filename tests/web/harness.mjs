// What every web scenario stands on: Debian's Chromium driven by playwright-core, the site served
// from a private loopback server, and a player's view of the page: Chromium's own accessibility
// tree for what has the focus, and one ordered log of focus moves and live-region changes.
import { chromium } from 'playwright-core';
import { fileURLToPath } from 'node:url';
import { serve } from './serve.mjs';

export const site = process.env.ZUMO_WEB_SITE ?? fileURLToPath(new URL('../../build/web/', import.meta.url));
export const AMOUNT = String.raw`\$\d{1,3}(?:,\d{3})*`;

// This machine's network is closed: without these flags Chromium keeps trying Google's hosts.
const quiet = ['--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-quic', '--no-first-run', '--disable-gpu'];

export async function launch() {
    return chromium.launch({
        executablePath: process.env.ZUMO_CHROMIUM ?? '/usr/bin/chromium',
        args: [...quiet, ...(process.getuid() === 0 ? ['--no-sandbox'] : [])],
    });
}

// Runs in the page before its own scripts. A MutationObserver reports after the task that changed
// the region, so a focus move takes the pending records first: the log keeps the order a screen
// reader meets them in.
function listen() {
    const log = (window.__heard = []);
    const name = (e) => e.getAttribute('aria-label') || e.textContent.trim().replace(/\s+/g, ' ');
    const take = (records) => {
        for (const r of records)
            for (const n of r.addedNodes) if (n.textContent.trim()) log.push({ say: n.textContent.trim() });
    };
    const observer = new MutationObserver(take);
    addEventListener('focusin', (e) => {
        take(observer.takeRecords());
        log.push({ focus: e.target.id || name(e.target) });
    }, true);
    const watch = () => {
        const region = document.getElementById('announcer');
        if (region) observer.observe(region, { childList: true, subtree: true });
        else requestAnimationFrame(watch);
    };
    document.readyState === 'loading' ? addEventListener('DOMContentLoaded', watch) : watch();
}

export class Player {
    // prepare(context, url), if given, runs before the page is opened: a route of its own, say.
    static async open(browser, query = '', options = {}, prepare = null) {
        const server = await serve(site);
        const context = await browser.newContext(options);
        await context.addInitScript(listen);
        if (prepare) await prepare(context, server.url);
        const page = await context.newPage();
        const player = new Player(server, context, page, await context.newCDPSession(page));
        page.on('pageerror', (e) => player.errors.push(String(e)));
        // Nothing the page or its service worker asks for may leave the site.
        context.on('request', (r) => r.url().startsWith(server.url) || r.url().startsWith('data:')
            || player.errors.push(`a request left the site: ${r.url()}`));
        await page.goto(server.url + query);
        await player.ready();
        return player;
    }

    // The lobby shows before the logic has loaded and lets nothing through until then; its
    // commands take their sizes from the logic.
    async ready() {
        await this.page.waitForFunction(() => document.querySelector('#lobby .lblNew')?.style.fontSize);
    }

    constructor(server, context, page, cdp) {
        Object.assign(this, { server, context, page, cdp, errors: [], seen: 0 });
    }

    // The focused element as Chromium's accessibility tree gives it to a screen reader.
    async focus() {
        const { result } = await this.cdp.send('Runtime.evaluate', { expression: 'document.activeElement' });
        const { nodes } = await this.cdp.send('Accessibility.getPartialAXTree',
            { objectId: result.objectId, fetchRelatives: false });
        const node = nodes[0];
        const value = (p) => node[p]?.value ?? '';
        return { role: value('role'), name: value('name'), description: value('description') };
    }

    // Waits until the log, from where the last call left it, holds what the patterns say, in order,
    // and takes it: "focus ID" (any focus when ID is left out) or "say TEXT", each a regular
    // expression; one region change may say several messages. Fails with what came instead.
    async until(...patterns) {
        const show = (e) => (e.say ? `say ${e.say}` : `focus ${e.focus}`);
        for (const deadline = Date.now() + 15000; ;) {
            const lines = (await this.page.evaluate(() => window.__heard)).slice(this.seen);
            let line = 0, from = 0, matched = 0;
            while (matched < patterns.length && line < lines.length) {
                const [, kind, want] = patterns[matched].match(/^(focus|say) ?(.*)$/);
                const text = lines[line][kind];
                const found = text === undefined ? null
                    : kind === 'focus' ? (want && !new RegExp(`^(?:${want})$`).test(text) ? null : { end: 0 })
                    : ((m) => m && { end: from + m.index + m[0].length })(new RegExp(want).exec(text.slice(from)));
                if (found && kind === 'say') {
                    from = found.end;
                    ++matched;
                } else if (found) {
                    ++matched;
                    ++line;
                } else {
                    ++line;
                    from = 0;
                }
            }
            if (matched === patterns.length) {
                const taken = from ? line + 1 : line;
                this.seen += taken;
                return lines.slice(0, taken).map(show).join('\n');
            }
            if (Date.now() > deadline)
                throw new Error(`never heard ${patterns.join(' … ')}; heard:\n${lines.map(show).join('\n')}`);
            await this.page.waitForTimeout(50);
        }
    }

    async close() {
        await this.context.close();
        await this.server.close();
    }
}
