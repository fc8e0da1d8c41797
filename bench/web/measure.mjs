// The web page's timings against its floor, in one Chromium, loads of the two
// alternating: first contentful paint, and the time until the first click is
// answered. Every load is a first visit, in a new browser context (no cache, no
// service worker), and each time is read from the page's own clock, counted
// from the start of its navigation.
//
//   node measure.mjs RUNS OURS-URL FLOOR-URL OUT-FOLDER
//
// Appends one key=value line a load to OUT-FOLDER/web-ours and web-floor:
// fcp_ms (a load left alone) and click_ms (a load clicked from its start),
// with ready_ms, when the page marked itself ready (our front end only).
import { appendFileSync } from 'node:fs';
import { join } from 'node:path';
import { chromium } from 'playwright-core';

const [runsArgument, oursUrl, floorUrl, out] = process.argv.slice(2);
const runs = Number(runsArgument);
if (!(runs > 0) || !oursUrl || !floorUrl || !out) {
    console.error('usage: node measure.mjs RUNS OURS-URL FLOOR-URL OUT-FOLDER');
    process.exit(2);
}

// The control that the clicks go to: "&Eten", which always answers.
const target = '#Form1-Command2';
const viewport = { width: 800, height: 600 };

const browser = await chromium.launch({
    executablePath: process.env.CHROME_PATH ?? '/usr/bin/chromium',
    // Root may run Chromium only without its sandbox.
    args: process.getuid?.() === 0 ? ['--no-sandbox'] : [],
});

/** A page in a context of its own: a first visit. */
async function freshPage() {
    const context = await browser.newContext({ viewport, serviceWorkers: 'allow' });
    return { context, page: await context.newPage() };
}

/** The page's first contentful paint, in ms after its navigation started. */
async function firstContentfulPaint(url) {
    const { context, page } = await freshPage();
    try {
        await page.goto(url, { waitUntil: 'load' });
        return await page.evaluate(() => new Promise((resolve) => {
            new PerformanceObserver((list, observer) => {
                const paint = list.getEntriesByName('first-contentful-paint')[0];
                if (paint) {
                    observer.disconnect();
                    resolve(paint.startTime);
                }
            }).observe({ type: 'paint', buffered: true });
        }));
    } finally {
        await context.close();
    }
}

// Runs in the page before its own scripts. The first click that reaches the
// target notes the speech's text; the first change of that text after it is
// the answer, timed on the page's clock. A click before the page handles
// clicks is simply not answered, as for a player.
function watchForAnswer(selector) {
    let before = null;
    addEventListener('click', (event) => {
        const speech = document.getElementById('Form1-tekst');
        if (before === null && speech && event.target instanceof Element && event.target.closest(selector))
            before = speech.textContent;
    }, true);
    new MutationObserver(() => {
        const speech = document.getElementById('Form1-tekst');
        if (before !== null && globalThis.answeredAt === undefined && speech && speech.textContent !== before)
            globalThis.answeredAt = performance.now();
        // Our front end marks the page once its module runs; the floor never does.
        if (globalThis.readyAt === undefined && document.documentElement.hasAttribute('data-ready'))
            globalThis.readyAt = performance.now();
    }).observe(document, { subtree: true, childList: true, characterData: true, attributes: true });
}

/** Where the target is, the same on both pages (same markup and style). */
async function targetCentre(url) {
    const { context, page } = await freshPage();
    try {
        await page.goto(url, { waitUntil: 'load' });
        const box = await page.locator(target).boundingBox();
        if (!box)
            throw new Error(`${target} is not shown on ${url}`);
        return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    } finally {
        await context.close();
    }
}

/** The time until a click is first answered, and until the page said it was
 *  ready: real clicks, one after the other from the moment the navigation
 *  commits, each sent once the page has taken the one before. */
async function firstClickAnswered(url, centre) {
    const { context, page } = await freshPage();
    try {
        await page.addInitScript(watchForAnswer, target);
        await page.goto(url, { waitUntil: 'commit' });
        const deadline = Date.now() + 30000;
        for (let clicks = 1; Date.now() < deadline; ++clicks) {
            await page.mouse.click(centre.x, centre.y);
            if (clicks % 4 === 0) {
                const times = await page.evaluate(() => ({ answeredAt: globalThis.answeredAt, readyAt: globalThis.readyAt }));
                if (times.answeredAt !== undefined)
                    return times;
            }
        }
        throw new Error(`no click was answered on ${url} within 30 s`);
    } finally {
        await context.close();
    }
}

const pages = { ours: oursUrl, floor: floorUrl };
const centre = await targetCentre(floorUrl);
const ourCentre = await targetCentre(oursUrl);
if (Math.abs(centre.x - ourCentre.x) > 0.5 || Math.abs(centre.y - ourCentre.y) > 0.5)
    throw new Error(`the target stands elsewhere on the two pages: ${JSON.stringify({ centre, ourCentre })}`);

// One discarded load of each warms Chromium and the servers.
for (const url of Object.values(pages)) {
    await firstContentfulPaint(url);
    await firstClickAnswered(url, centre);
}

for (let run = 1; run <= runs; ++run) {
    // The order swapped every other run, so that neither always goes first.
    const order = run % 2 ? ['ours', 'floor'] : ['floor', 'ours'];
    for (const name of order)
        appendFileSync(join(out, `web-${name}`), `fcp_ms=${(await firstContentfulPaint(pages[name])).toFixed(1)}\n`);
    for (const name of order) {
        const { answeredAt, readyAt } = await firstClickAnswered(pages[name], centre);
        const ready = readyAt === undefined ? '' : ` ready_ms=${readyAt.toFixed(1)}`;
        appendFileSync(join(out, `web-${name}`), `click_ms=${answeredAt.toFixed(1)}${ready}\n`);
    }
}
await browser.close();
