// The site as a whole: what the server sends, the policy the page keeps to,
// play offline after the first visit, a new version replacing the old cache,
// and the window on a phone, played with taps.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, describe, it } from 'node:test';
import { closeChromium, lines, openBrowser, openPage, root, serve, site, speechOf, waitFor } from './harness.mjs';

/**
 * One server and one browser for a test, both ended whatever happens.
 * @param {(server: Awaited<ReturnType<typeof serve>>, browser: Awaited<ReturnType<typeof openBrowser>>) => Promise<void>} test
 * @param {import('playwright-core').BrowserContextOptions} [options]
 */
async function withBrowser(test, options = {}, folder = site) {
    const server = await serve({ folder });
    try {
        const browser = await openBrowser(server.origin, options);
        try {
            await test(server, browser);
        } finally {
            await browser.close();
        }
        assert.deepEqual(browser.problems, [], 'no CSP violation, console error or uncaught error');
        assert.deepEqual(browser.foreign, [], 'no request outside the origin');
    } finally {
        await server.stop();
    }
}

after(closeChromium);

describe('the server and the policy', () => {
    it('sends the page\'s policy, WebAssembly as application/wasm, and each file its type', async () => {
        const server = await serve();
        try {
            const page = await fetch(`${server.origin}/`);
            const policy = page.headers.get('content-security-policy') ?? '';
            const meta = /http-equiv="Content-Security-Policy" content="([^"]*)"/.exec(await page.text());
            assert.ok(meta);
            assert.equal(policy, `${meta[1]}; frame-ancestors 'none'`);
            assert.match(policy, /script-src 'self' 'wasm-unsafe-eval';/);
            assert.doesNotMatch(policy, /unsafe-inline|'unsafe-eval'|\*/);
            const types = {
                'knuffeloor.wasm': 'application/wasm', 'knuffeloor.js': 'text/javascript; charset=utf-8',
                'manifest.webmanifest': 'application/manifest+json', 'fonts/ComicNeue-Bold.woff2': 'font/woff2',
            };
            for (const [file, type] of Object.entries(types))
                assert.equal((await fetch(`${server.origin}/${file}`)).headers.get('content-type'), type, file);
        } finally {
            await server.stop();
        }
    });

    it('sends the page, its style, scripts and module gzip-compressed where the browser takes it, the same bytes', async () => {
        const server = await serve();
        try {
            for (const file of ['', 'knuffeloor.css', 'knuffeloor.js', 'knuffeloor.wasm']) {
                const stored = readFileSync(join(site, file || 'index.html'));
                for (const [encoding, sent] of [['gzip', 'gzip'], ['identity', null]]) {
                    const response = await fetch(`${server.origin}/${file}`, { headers: { 'accept-encoding': encoding } });
                    assert.equal(response.headers.get('content-encoding'), sent, `${file} asked as ${encoding}`);
                    assert.deepEqual(Buffer.from(await response.arrayBuffer()), stored, `${file} asked as ${encoding}`);
                }
            }
            const picture = await fetch(`${server.origin}/art/pet.png`, { headers: { 'accept-encoding': 'gzip' } });
            assert.equal(picture.headers.get('content-encoding'), null);
        } finally {
            await server.stop();
        }
    });

    it('holds no inline script or style, and no eval, in anything it serves', () => {
        const page = readFileSync(join(site, 'index.html'), 'utf8');
        assert.doesNotMatch(page, /<script(?![^>]*\bsrc=)[^>]*>|<style|\sstyle=|\son[a-z]+=/i);
        for (const file of ['knuffeloor.js', 'wasi.js', 'sw.js'])
            assert.doesNotMatch(readFileSync(join(site, file), 'utf8'), /\beval\(|new Function|innerHTML|outerHTML|insertAdjacentHTML|document\.write/, file);
    });

    it('plays with no cookie and no storage of its own', async () => {
        await withBrowser(async (server, browser) => {
            const page = await openPage(browser.context, server.origin);
            await page.keyboard.type('Ben je blij?');
            await page.keyboard.press('Enter');
            await page.keyboard.press('Alt+E');
            assert.deepEqual(await browser.context.cookies(), []);
            assert.deepEqual(await page.evaluate(async () => ({
                local: localStorage.length, session: sessionStorage.length,
                databases: (await indexedDB.databases()).length,
            })), { local: 0, session: 0, databases: 0 });
        });
    });
});

describe('the page before its module', () => {
    it('shows the whole window, with the focus in the question box, while the module is still on its way', async () => {
        await withBrowser(async (server, browser) => {
            /** @type {() => void} */
            let release = () => {};
            const held = new Promise((resolveHeld) => {
                release = () => resolveHeld(undefined);
            });
            await browser.context.route('**/knuffeloor.wasm', async (route) => {
                await held;
                await route.continue();
            });
            const page = await browser.context.newPage();
            await page.goto(`${server.origin}/`);
            const layout = readFileSync(join(root, 'tests/support/layout.txt'), 'utf8');
            const controls = layout.split('\n').filter((line) => /^Form1 +\| (?!Form1)/.test(line)).length;
            assert.equal(await page.evaluate(() => [...document.querySelectorAll('#Form1 [data-id]')]
                .filter((element) => element.getBoundingClientRect().width > 0).length), controls);
            assert.equal(await page.evaluate(() => document.activeElement?.id), 'Form1-Text1');
            assert.equal(await page.locator('html[data-ready]').count(), 0);
            release();
            await page.waitForSelector('html[data-ready]');
        });
    });

    it('fetches its script, what that imports and its module side by side, each once', async () => {
        await withBrowser(async (server, browser) => {
            // The script is held back until the other two have been asked for,
            // which only the page's head can do; asked for by the script, they never would be.
            const asked = /** @type {string[]} */ ([]);
            /** @type {() => void} */
            let release = () => {};
            const held = new Promise((resolveHeld) => {
                release = () => resolveHeld(undefined);
            });
            browser.context.on('request', (request) => {
                asked.push(new URL(request.url()).pathname);
                if (asked.includes('/wasi.js') && asked.includes('/knuffeloor.wasm'))
                    release();
            });
            await browser.context.route('**/knuffeloor.js', async (route) => {
                await held;
                await route.continue();
            });
            await openPage(browser.context, server.origin);
            assert.deepEqual(asked.filter((path) => /^\/(knuffeloor|wasi)\.(js|wasm)$/.test(path)).sort(),
                ['/knuffeloor.js', '/knuffeloor.wasm', '/wasi.js']);
        });
    });
});

describe('installed and offline', () => {
    it('has a manifest with the name, the icons at 192 and 512, standalone and the pale yellow', () => {
        const manifest = JSON.parse(readFileSync(join(site, 'manifest.webmanifest'), 'utf8'));
        assert.equal(manifest.short_name, 'Knuffeloor');
        assert.equal(manifest.display, 'standalone');
        assert.equal(manifest.theme_color, '#ffffc0');
        assert.deepEqual(manifest.icons.map((/** @type {{sizes: string}} */ icon) => icon.sizes), ['192x192', '512x512']);
    });

    it('loads and plays with the network gone after the first visit', async () => {
        await withBrowser(async (server, browser) => {
            const page = await openPage(browser.context, server.origin);
            await page.evaluate(async () => {
                await navigator.serviceWorker.ready;
            });
            await browser.context.setOffline(true);
            await server.stop();
            await page.reload();
            await page.waitForSelector('html[data-ready]');
            await page.keyboard.press('Alt+E');
            assert.ok(lines.eten.includes(await speechOf(page)));
            await browser.context.setOffline(false);
        });
    });

    it('replaces the old cache with a new version\'s, leaving nothing behind', async () => {
        const folder = mkdtempSync(join(tmpdir(), 'knuffeloor-site-'));
        try {
            cpSync(site, join(folder, 'old'), { recursive: true });
            const server = await serve({ folder: join(folder, 'old') });
            const browser = await openBrowser(server.origin);
            try {
                const page = await openPage(browser.context, server.origin);
                const cacheNames = () => page.evaluate(async () => {
                    await navigator.serviceWorker.ready;
                    return caches.keys();
                });
                const [old] = await cacheNames();
                // The next version: another page text, and so another cache name.
                cpSync(site, join(folder, 'new'), { recursive: true });
                const sw = join(folder, 'new/sw.js');
                writeFileSync(sw, readFileSync(sw, 'utf8').replace(/knuffeloor-[0-9a-f]+/, 'knuffeloor-0123456789abcdef'));
                await server.stop();
                const next = await serve({ folder: join(folder, 'new'), port: server.port });
                try {
                    await page.evaluate(async () => {
                        const registration = await navigator.serviceWorker.ready;
                        await registration.update();
                    });
                    const current = async () => JSON.stringify(await page.evaluate(() => caches.keys()));
                    await waitFor(async () => (await current()) === '["knuffeloor-0123456789abcdef"]',
                        `only the new cache (${await current()})`).catch(async (error) => {
                        assert.fail(`${error.message}: ${await current()}`);
                    });
                    assert.notEqual(old, 'knuffeloor-0123456789abcdef');
                } finally {
                    await next.stop();
                }
            } finally {
                await browser.close();
            }
            assert.deepEqual(browser.problems, []);
        } finally {
            rmSync(folder, { recursive: true, force: true });
        }
    });
});

describe('on a phone', () => {
    const phone = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

    it('scales the whole window to the width, and every control works with a tap', async () => {
        await withBrowser(async (server, browser) => {
            const page = await openPage(browser.context, server.origin);
            const window = await page.locator('#Form1 .client').boundingBox();
            assert.ok(window);
            assert.deepEqual([window.x, Math.round(window.width), Math.round(window.height)], [0, 360, Math.round(297 * 360 / 312)]);
            const tap = async (/** @type {string} */ selector) => {
                const box = await page.locator(selector).boundingBox();
                assert.ok(box);
                await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
            };
            const cases = [['#Form1-Command2', lines.eten], ['#Form1-Image1', lines.aanraken],
                ['#Form1-Command4', [...lines.aaien, lines.aaienGuard[0]]]];
            for (const [selector, said] of cases) {
                await tap(/** @type {string} */ (selector));
                assert.ok(said.includes(await speechOf(page)), `${selector}: ${await speechOf(page)}`);
            }
            await tap('#Form1-Text1');
            await page.keyboard.type('Ben je blij?');
            await tap('#Form1-Command1');
            assert.ok(lines.vraag.includes(await speechOf(page)));
            await tap('#Form1-Command6');
            assert.equal(await page.locator('#Form2[open]').count(), 1);
            await tap('#Form2-Command1');
            assert.equal(await page.locator('#Form2[open]').count(), 0);
            // No zoom on a double tap, so no wait for a second one either.
            assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('#Form1 .client > *')]
                .map((element) => getComputedStyle(element).touchAction)
                .filter((action) => action !== 'manipulation')), []);
            assert.match(await page.getAttribute('meta[name=viewport]', 'content') ?? '', /width=device-width/);
        }, phone);
    });
});
