// What assistive technology is shown: Chromium's accessibility tree (through
// the DevTools protocol), each new line of the pet in the polite live region,
// and axe-core's rules.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { after, before, describe, it } from 'node:test';
import { clickOn, closeChromium, lines, openBrowser, openPage, serve } from './harness.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

/** @type {Awaited<ReturnType<typeof serve>>} */
let server;
/** @type {Awaited<ReturnType<typeof openBrowser>>} */
let browser;
/** @type {import('playwright-core').Page} */
let page;

before(async () => {
    server = await serve();
    browser = await openBrowser(server.origin);
    page = await openPage(browser.context, server.origin);
});
after(async () => {
    await browser.close();
    await closeChromium();
    await server.stop();
    assert.deepEqual(browser.problems, []);
    assert.deepEqual(browser.foreign, []);
});

/** Chromium's accessibility tree, as the nodes a screen reader is shown: role, name, live. */
async function accessibilityTree() {
    const session = await browser.context.newCDPSession(page);
    const { nodes } = await session.send('Accessibility.getFullAXTree');
    await session.detach();
    return nodes.filter((node) => !node.ignored).map((node) => ({
        role: node.role?.value,
        name: node.name?.value,
        live: node.properties?.find((p) => p.name === 'live')?.value.value,
        id: node.backendDOMNodeId,
        labelledBy: node.properties?.find((p) => p.name === 'labelledby')?.value.relatedNodes
            ?.map((related) => related.backendDOMNodeId) ?? [],
    }));
}

/** The DOM node ids of the page's elements, to find them in the tree. */
async function nodeIdOf(/** @type {string} */ selector) {
    const session = await browser.context.newCDPSession(page);
    const { root } = await session.send('DOM.getDocument', { depth: 0 });
    const { nodeId } = await session.send('DOM.querySelector', { nodeId: root.nodeId, selector });
    const { node } = await session.send('DOM.describeNode', { nodeId });
    await session.detach();
    return node.backendNodeId;
}

async function roleAndName(/** @type {string} */ selector) {
    const id = await nodeIdOf(selector);
    const node = (await accessibilityTree()).find((n) => n.id === id);
    return node ? `${node.role}: ${node.name}` : 'not shown';
}

describe('the accessibility tree', () => {
    it('names every control of the main window as on Linux, and leaves the balloon out', async () => {
        const cases = {
            '#Form1-Image1 img': 'image: Knuffeloor',
            '#Form1-Image2': 'not shown',
            '#Form1-Text1': 'textbox: Type een vraag:',
            '#Form1-Command1': 'button: Vraag',
            '#Form1-Command2': 'button: Eten',
            '#Form1-Command3': 'button: Straf',
            '#Form1-Command4': 'button: Aaien',
            '#Form1-Command5': 'button: Wassen',
            '#Form1-Command6': 'button: Status',
            '#Form1-Command7': 'button: Homepage',
        };
        for (const [selector, expected] of Object.entries(cases))
            assert.equal(await roleAndName(selector), expected, selector);
        assert.equal((await accessibilityTree()).find((n) => n.role === 'RootWebArea')?.name, 'Knuffeloor - door ons');
        // The question box is labelled by its prompt, a label with that name,
        // as a screen reader on Linux shows the relation.
        const tree = await accessibilityTree();
        const boxId = await nodeIdOf('#Form1-Text1');
        const labels = tree.find((n) => n.id === boxId)?.labelledBy.map((id) => tree.find((n) => n.id === id));
        assert.deepEqual(labels?.map((n) => n && `${n.role}: ${n.name}`), ['LabelText: Type een vraag:']);
        assert.equal(await page.getAttribute('html', 'lang'), 'nl');
    });

    it('names the status window and its numbers by their rows', async () => {
        await clickOn(page, '#Form1-Command6');
        await page.waitForSelector('#Form2[open]');
        const cases = {
            '#Form2': 'dialog: Status...',
            '#Form2-lblvrolijk': 'status: Vrolijkheid:',
            '#Form2-lblhonger': 'status: Honger:',
            '#Form2-lblschoon': 'status: Schoon:',
            '#Form2-Command1': 'button: OK',
        };
        for (const [selector, expected] of Object.entries(cases))
            assert.equal(await roleAndName(selector), expected, selector);
        // Read in the page's order, each row is its label, its number and its legend.
        const read = await page.locator('#Form2 .client').evaluate((client) => [...client.children]
            .map((element) => element.textContent).join(' '));
        assert.match(read, new RegExp(['Vrolijkheid: 50 Hoe hoger het getal, hoe vrolijker.',
            'Honger: 50 Hoe lager het getal, hoe meer honger.', 'Schoon: 100 Hoe hoger het getal, hoe schoner.']
            .map((row) => row.replaceAll('.', '\\.')).join('.*')));
        await page.keyboard.press('Enter');
    });

    it('announces each new line of the pet politely, a line equal to the one before included', async () => {
        const announcer = await nodeIdOf('#announcer');
        const region = (await accessibilityTree()).find((n) => n.id === announcer);
        assert.equal(region?.live, 'polite');
        // Every node added to the live region is one announcement.
        await page.evaluate(() => {
            const said = /** @type {string[]} */ ([]);
            Object.assign(window, { said });
            new MutationObserver((records) => {
                for (const record of records)
                    record.addedNodes.forEach((node) => said.push(node.textContent ?? ''));
            }).observe(/** @type {Node} */ (document.getElementById('announcer')), { childList: true, subtree: true });
        });
        await page.locator('#Form1-Text1').focus();
        await page.keyboard.press('Enter');
        await page.keyboard.press('Enter');
        await page.keyboard.press('Alt+E');
        const said = await page.evaluate(() => /** @type {string[]} */ (/** @type {any} */ (window).said));
        assert.equal(said.length, 3, JSON.stringify(said));
        // A screen reader drops an announcement equal to the one before; a
        // no-break space at the end, which it does not speak, tells them apart.
        assert.deepEqual(said.map((line) => line.replace(/\u00a0$/, '')),
            [lines.vraagGeenVraag[0], lines.vraagGeenVraag[0], await page.locator('#Form1-tekst').innerText()]);
        for (let i = 1; i < said.length; ++i)
            assert.notEqual(said[i], said[i - 1], `announcement ${i + 1} is told from the one before`);
        // The speech label shows the line alone.
        assert.equal(await page.locator('#Form1-tekst').textContent(), said[2].replace(/\u00a0$/, ''));
    });
});

describe('axe-core', () => {
    // axe runs in the page through the DevTools protocol, which the page's
    // policy does not govern; nothing is added to the page itself. The one
    // finding let through is the contrast of the windows' pure red text
    // (255, 0, 0) on their pale yellow, 3.9:1, which the windows prescribe.
    const violations = async () => {
        await page.evaluate(axeSource);
        return page.evaluate(async () => {
            const result = await /** @type {any} */ (window).axe.run(document);
            const prescribed = (/** @type {any} */ node) => {
                const element = document.querySelector(node.target[0]);
                return element !== null && getComputedStyle(element).color === 'rgb(255, 0, 0)';
            };
            return result.violations
                .map((/** @type {any} */ v) => ({ ...v, nodes: v.id === 'color-contrast' ? v.nodes.filter((/** @type {any} */ n) => !prescribed(n)) : v.nodes }))
                .filter((/** @type {any} */ v) => v.nodes.length > 0)
                .map((/** @type {any} */ v) => `${v.id}: ${v.nodes.map((/** @type {any} */ n) => n.target).join(' ')}`);
        });
    };

    it('finds no violation in the main window', async () => {
        assert.deepEqual(await violations(), []);
    });

    it('finds no violation with the status window open', async () => {
        await clickOn(page, '#Form1-Command6');
        await page.waitForSelector('#Form2[open]');
        assert.deepEqual(await violations(), []);
        await page.keyboard.press('Enter');
    });
});
