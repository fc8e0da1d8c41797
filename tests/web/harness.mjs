// What the web tests share: the built site served by web/serve.py on
// 127.0.0.1 with its real headers, Debian's Chromium driven headless through
// Playwright on a fresh profile, a new context for each test, and a watch on every page for
// requests that leave the origin, CSP violations and script errors.
import { spawn } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const site = process.env.WEB_SITE ?? join(root, 'build-web/site');

/** The pet's lines, read from the core: each list by its name in lines.h. */
export const lines = (() => {
    const source = readFileSync(join(root, 'core/lines.h'), 'utf8');
    /** @type {Record<string, string[]>} */
    const byName = {};
    for (const [, name, body] of source.matchAll(/(?:auto|>) (\w+)(?:\{| = )([\s\S]*?)(?:\};|;)\n/g))
        byName[name] = [...body.matchAll(/"((?:[^"\\]|\\.)*)"sv/g)].map((m) => m[1].replace(/\\(.)/g, '$1'));
    return byName;
})();

/**
 * Starts the static server on a free port (or on `port`, to serve another
 * version of the site at the same origin).
 * @param {{ folder?: string, port?: number }} [options]
 */
export async function serve({ folder = site, port = 0 } = {}) {
    const server = spawn('python3', [join(root, 'web/serve.py'), '--port', String(port), folder], {
        stdio: ['ignore', 'pipe', 'inherit'],
    });
    const origin = await new Promise((resolveOrigin, reject) => {
        let output = '';
        server.stdout.on('data', (chunk) => {
            output += chunk;
            const match = /serving (http:\/\/127\.0\.0\.1:\d+)\//.exec(output);
            if (match)
                resolveOrigin(match[1]);
        });
        server.on('exit', (code) => reject(new Error(`web/serve.py ended with ${code}`)));
    });
    const ended = new Promise((done) => server.once('exit', done));
    return {
        origin,
        port: Number(new URL(origin).port),
        // May be called more than once: a test that stops it early, then its cleanup.
        stop: () => {
            server.kill();
            return ended;
        },
    };
}

const chromiumFlags = [
    '--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--no-first-run',
];

/** @type {Promise<import('playwright-core').Browser> | undefined} */
let chromiumStarted;

/** Ends the Chromium of this test file; each file's last hook calls it. */
export async function closeChromium() {
    const started = chromiumStarted;
    chromiumStarted = undefined;
    await (await started)?.close();
}

/**
 * Debian's Chromium, headless, on a fresh profile of its own (started once for
 * a test file), and in it a new context for a test: nothing is kept from
 * another test. Every page it opens is watched: `problems` collects each
 * console error (a CSP violation is one) and each uncaught error, `foreign`
 * each request outside `origin`.
 * @param {string} origin
 * @param {import('playwright-core').BrowserContextOptions} [options]
 */
export async function openBrowser(origin, options = {}) {
    chromiumStarted ??= chromium.launch({ executablePath: '/usr/bin/chromium', headless: true, args: chromiumFlags });
    const context = await (await chromiumStarted).newContext({
        viewport: { width: 640, height: 480 },
        timezoneId: 'Europe/Amsterdam',
        locale: 'nl-NL',
        ...options,
    });
    // Everything here answers within a moment; a wait that long is a failure.
    context.setDefaultTimeout(5000);
    /** @type {string[]} */
    const problems = [];
    /** @type {string[]} */
    const foreign = [];
    // Nothing reaches another host: each such request is written down and
    // answered here with an empty page (the home page's new tab is one, and
    // is looked at apart).
    await context.route((url) => url.origin !== origin, (route) => {
        foreign.push(route.request().url());
        return route.fulfill({ status: 200, contentType: 'text/html', body: '' });
    });
    const watch = (/** @type {import('playwright-core').Page} */ page) => {
        page.on('console', (message) => {
            if (message.type() === 'error')
                problems.push(`console: ${message.text()}`);
        });
        page.on('pageerror', (error) => problems.push(`error: ${error.message}`));
    };
    context.pages().forEach(watch);
    context.on('page', watch);
    return {
        context,
        problems,
        foreign,
        close: () => context.close(),
    };
}

/**
 * Opens the page and waits until its module has loaded.
 * @param {import('playwright-core').BrowserContext} context
 * @param {string} origin
 */
export async function openPage(context, origin) {
    const page = context.pages()[0] ?? (await context.newPage());
    await page.goto(`${origin}/`);
    await page.waitForSelector('html[data-ready]');
    return page;
}

/** Waits until `condition()` holds, asking again every few milliseconds, for at most 5 s. */
export async function waitFor(/** @type {() => boolean | Promise<boolean>} */ condition, what = 'condition') {
    const deadline = Date.now() + 5000;
    while (!(await condition())) {
        if (Date.now() > deadline)
            throw new Error(`timed out waiting for ${what}`);
        await new Promise((resolveLater) => setTimeout(resolveLater, 20));
    }
}

/**
 * Alt with a letter as the browser gets it from the keyboard, with the letter's
 * text, so that its own access-key chord (the accesskey attribute) acts first.
 * (Playwright's Alt+key sends no text, and reaches only the page's keydown.)
 */
export async function browserChord(/** @type {import('playwright-core').Page} */ page, /** @type {string} */ letter) {
    const session = await page.context().newCDPSession(page);
    const key = { modifiers: 1, key: letter, code: `Key${letter.toUpperCase()}`, windowsVirtualKeyCode: letter.toUpperCase().charCodeAt(0) };
    await session.send('Input.dispatchKeyEvent', { type: 'keyDown', text: letter, unmodifiedText: letter, ...key });
    await session.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key });
    await session.detach();
}

/**
 * Alt with a letter as an X keyboard sends it: the key first, without its
 * text, and its character apart, on which the browser's access-key chord acts
 * after the page has had the key.
 */
export async function keyboardChord(/** @type {import('playwright-core').Page} */ page, /** @type {string} */ letter) {
    const session = await page.context().newCDPSession(page);
    const key = { modifiers: 1, key: letter, code: `Key${letter.toUpperCase()}`, windowsVirtualKeyCode: letter.toUpperCase().charCodeAt(0) };
    await session.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', ...key });
    await session.send('Input.dispatchKeyEvent', { type: 'char', text: letter, unmodifiedText: letter, ...key });
    await session.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key });
    await session.detach();
}

/** The speech label's text as shown (access-key marks already drawn). */
export function speechOf(/** @type {import('playwright-core').Page} */ page) {
    return page.locator('#Form1-tekst').innerText();
}

/** The middle of a control, in the page's coordinates. */
export async function centreOf(/** @type {import('playwright-core').Page} */ page, /** @type {string} */ selector) {
    const box = await page.locator(selector).boundingBox();
    if (!box)
        throw new Error(`${selector} is not shown`);
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

/** A real mouse click in the middle of a control. */
export async function clickOn(/** @type {import('playwright-core').Page} */ page, /** @type {string} */ selector) {
    const { x, y } = await centreOf(page, selector);
    await page.mouse.click(x, y);
}

/** The three numbers of the status window, opened with a real click and closed with "&OK". */
export async function statusNumbers(/** @type {import('playwright-core').Page} */ page) {
    await clickOn(page, '#Form1-Command6');
    await page.waitForSelector('#Form2[open]');
    const numbers = await Promise.all(['lblvrolijk', 'lblhonger', 'lblschoon'].map(
        (name) => page.locator(`#Form2-${name}`).innerText()));
    await clickOn(page, '#Form2-Command1');
    await page.waitForSelector('#Form2:not([open])', { state: 'attached' });
    return numbers.join('/');
}
