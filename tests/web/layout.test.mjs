// The page as laid out at 1x: every control where tests/support/layout.txt
// has it, in its font and colour, and each picture where the Qt window draws
// it (docs/form1-start.png, made by the Qt program's own widgets).
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { clickOn, closeChromium, openBrowser, openPage, root, serve, site } from './harness.mjs';

const twipsPerPixel = 15;

/** The rows of the layout table: window, control, rectangle in twips, font and colour. */
const table = readFileSync(join(root, 'tests/support/layout.txt'), 'utf8')
    .split('\n')
    .filter((line) => line.trim() && !line.startsWith('#'))
    .map((line) => {
        const [window, control, rect, family, points, colour] = line.split('|').map((cell) => cell.trim());
        const [left, top, width, height] = rect.split(/\s+/).map(Number);
        return { window, control, left, top, width, height, family, points: Number(points), colour };
    });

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
    await clickOn(page, '#Form1-Command6');
    await page.waitForSelector('#Form2[open]');
});
after(async () => {
    await browser.close();
    await closeChromium();
    await server.stop();
    assert.deepEqual(browser.problems, []);
});

/** What the page shows of one row: the box relative to its window's client area, font, colour. */
function measure(/** @type {string} */ window, /** @type {string} */ control) {
    return page.evaluate(([window, control]) => {
        const client = /** @type {Element} */ (document.querySelector(`#${window} .client`)).getBoundingClientRect();
        const element = window === control ? document.querySelector(`#${window} .client`)
            : document.getElementById(`${window}-${control}`);
        if (!element)
            return null;
        const box = element.getBoundingClientRect();
        const style = getComputedStyle(element);
        return {
            left: box.left - client.left, top: box.top - client.top, width: box.width, height: box.height,
            family: style.fontFamily.split(',')[0].replaceAll('"', ''), size: style.fontSize,
            weight: style.fontWeight, colour: style.color,
        };
    }, [window, control]);
}

describe('the layout table', () => {
    for (const row of table) {
        it(`${row.window} ${row.control}`, async () => {
            const shown = await measure(row.window, row.control);
            assert.ok(shown, `the page has ${row.window}-${row.control}`);
            assert.deepEqual([shown.left, shown.top, shown.width, shown.height],
                [row.left, row.top, row.width, row.height].map((twips) => twips / twipsPerPixel));
            if (row.family) {
                assert.equal(shown.family, row.family);
                assert.equal(shown.size, `${row.points * 96 / 72}px`);
                assert.equal(shown.weight, '700');
            }
            if (row.colour)
                assert.equal(shown.colour, `rgb(${row.colour.split(',').join(', ')})`);
        });
    }
});

describe('the pictures at 1x', () => {
    it('show each picture element in its own proportions; the balloon, stretched to its box, is its background', async () => {
        const shown = await page.evaluate(() => [...document.querySelectorAll('img')]
            .filter((img) => img.clientWidth > 0)
            .map((img) => ({ src: img.currentSrc, height: img.clientHeight,
                ownHeight: img.clientWidth * img.naturalHeight / img.naturalWidth })));
        assert.ok(shown.length > 0);
        for (const { src, height, ownHeight } of shown)
            assert.ok(Math.abs(height - ownHeight) < 1, `${src}: ${height} high, ${ownHeight} in its proportions`);
        assert.match(await page.locator('#Form1-Image2').evaluate((box) => getComputedStyle(box).backgroundImage),
            /art\/balloon\.png/);
    });

    it('stand where the Qt window has them, to the pixel', async () => {
        await clickOn(page, '#Form2-Command1');
        await page.mouse.move(0, 0);
        const client = await page.locator('#Form1 .client').boundingBox();
        assert.ok(client);
        const web = await page.screenshot({ clip: client });
        const qt = readFileSync(join(root, 'docs/form1-start.png'));
        // Each picture and the control that shows it; it is looked for in that control's box.
        const pictures = { eten: 'Command2', straf: 'Command3', aaien: 'Command4', wassen: 'Command5',
            status: 'Command6', homepage: 'Command7', pet: 'Image1' };
        const boxes = Object.fromEntries(Object.entries(pictures).map(([name, control]) => {
            const row = table.find((r) => r.window === 'Form1' && r.control === control);
            assert.ok(row);
            return [name, [row.left, row.top, row.width, row.height].map((twips) => twips / twipsPerPixel)];
        }));
        const art = Object.fromEntries(Object.keys(pictures).map((name) => [name, name === 'pet'
            ? readFileSync(join(site, 'art/pet.png'))
            : readFileSync(join(root, 'art', `${name}.png`))]));
        // Each picture found in both screenshots where it matches best; both
        // places must agree. Worked out on a blank page with canvases.
        const scratch = await browser.context.newPage();
        const found = await scratch.evaluate(async ({ shots, pictures, boxes }) => {
            const pixels = async (/** @type {string} */ base64) => {
                const image = new Image();
                image.src = `data:image/png;base64,${base64}`;
                await image.decode();
                const canvas = new OffscreenCanvas(image.width, image.height);
                const context = /** @type {OffscreenCanvasRenderingContext2D} */ (canvas.getContext('2d'));
                context.drawImage(image, 0, 0);
                return context.getImageData(0, 0, image.width, image.height);
            };
            const best = (/** @type {ImageData} */ shot, /** @type {ImageData} */ picture, /** @type {number[]} */ box) => {
                const [left, top, width, height] = box;
                let place = { x: -1, y: -1, cost: Infinity };
                for (let y = top; y + picture.height <= Math.min(top + height, shot.height); ++y) {
                    for (let x = left; x + picture.width <= Math.min(left + width, shot.width); ++x) {
                        let cost = 0;
                        for (let py = 0; py < picture.height && cost < place.cost; ++py) {
                            for (let px = 0; px < picture.width; ++px) {
                                const p = (py * picture.width + px) * 4;
                                if (picture.data[p + 3] < 255)
                                    continue; // transparent: the background shows
                                const s = ((y + py) * shot.width + x + px) * 4;
                                cost += Math.abs(shot.data[s] - picture.data[p]) + Math.abs(shot.data[s + 1] - picture.data[p + 1])
                                    + Math.abs(shot.data[s + 2] - picture.data[p + 2]);
                            }
                        }
                        if (cost < place.cost)
                            place = { x, y, cost };
                    }
                }
                return place;
            };
            const web = await pixels(shots.web);
            const qt = await pixels(shots.qt);
            /** @type {Record<string, {web: {x: number, y: number, cost: number}, qt: {x: number, y: number, cost: number}}>} */
            const places = {};
            for (const [name, base64] of Object.entries(pictures)) {
                const picture = await pixels(base64);
                places[name] = { web: best(web, picture, boxes[name]), qt: best(qt, picture, boxes[name]) };
            }
            return places;
        }, {
            shots: { web: web.toString('base64'), qt: qt.toString('base64') },
            pictures: Object.fromEntries(Object.entries(art).map(([name, data]) => [name, data.toString('base64')])),
            boxes,
        });
        await scratch.close();
        const places = (/** @type {'web' | 'qt'} */ where) => Object.fromEntries(
            Object.entries(found).map(([name, place]) => [name, [place[where].x, place[where].y]]));
        assert.deepEqual(places('web'), places('qt'));
        for (const [name, { web: inPage }] of Object.entries(found))
            assert.equal(inPage.cost, 0, `${name} is drawn unchanged in the page`);
    });
});
