// Playing with the pet in the page, with real mouse and keyboard input: the
// input reaches the window model, and what it says comes back on the page.
import assert from 'node:assert/strict';
import { after, afterEach, before, beforeEach, describe, it } from 'node:test';
import { browserChord, centreOf, clickOn, closeChromium, keyboardChord, lines, openBrowser, openPage, serve, speechOf, statusNumbers } from './harness.mjs';

/** @type {Awaited<ReturnType<typeof serve>>} */
let server;
/** @type {Awaited<ReturnType<typeof openBrowser>>} */
let browser;
/** @type {import('playwright-core').Page} */
let page;

before(async () => {
    server = await serve();
});
after(async () => {
    await closeChromium();
    await server.stop();
});
beforeEach(async () => {
    browser = await openBrowser(server.origin);
    // The page's clock is the test's, standing still: the timer fires when the
    // test says, and each draw of the pet is the same in every run.
    const first = browser.context.pages()[0] ?? (await browser.context.newPage());
    await first.clock.install({ time: new Date('2026-03-02T10:15:00+01:00') });
    await first.clock.pauseAt(new Date('2026-03-02T10:15:01+01:00'));
    page = await openPage(browser.context, server.origin);
});
afterEach(async () => {
    // Closed first, so that a failure here leaves nothing running.
    await browser.close();
    assert.deepEqual(browser.problems, [], 'no CSP violation, console error or uncaught error');
    assert.deepEqual(browser.foreign, [], 'no request outside the origin');
});

const vraagEnabled = () => page.locator('#Form1-Command1').isEnabled();
const focused = () => page.evaluate(() => document.activeElement?.id ?? '');

describe('the main window at start', () => {
    it('greets, has the focus in the empty question box and "Vraag" greyed', async () => {
        assert.equal(await speechOf(page), lines.begroeting[0]);
        assert.equal(await focused(), 'Form1-Text1');
        assert.equal(await page.inputValue('#Form1-Text1'), '');
        assert.equal(await vraagEnabled(), false);
    });

    it('moves the focus in the model\'s tab order, skipping "Vraag" while it is disabled', async () => {
        // After the last control the browser has the focus (here headless: the
        // document), then the first control again.
        const order = [];
        for (let i = 0; i < 8; ++i) {
            await page.keyboard.press('Tab');
            order.push(await focused());
        }
        assert.deepEqual(order, ['Form1-Command2', 'Form1-Command3', 'Form1-Command4', 'Form1-Command5',
            'Form1-Command6', 'Form1-Command7', '', 'Form1-Text1']);
        await page.keyboard.type('x');
        await page.keyboard.press('Tab');
        assert.equal(await focused(), 'Form1-Command1');
    });
});

describe('care buttons and the pet', () => {
    // Each button once, by mouse: the line is one of its own, and the pet's
    // numbers moved as that care moves them.
    const cases = [
        { control: 'Command2', said: 'eten', numbers: '50/75/95' },
        { control: 'Command3', said: 'straf', numbers: '35/50/100' },
        { control: 'Command5', said: 'wassenGuard', numbers: '40/50/100' },
        { control: 'Image1', said: 'aanraken', numbers: '50/50/100' },
    ];
    for (const { control, said, numbers } of cases) {
        it(`${control} says a line of ${said}`, async () => {
            await clickOn(page, `#Form1-${control}`);
            const shown = await speechOf(page);
            assert.ok(lines[said].map((line) => line.replaceAll('&', '')).includes(shown), shown);
            assert.equal(await statusNumbers(page), numbers);
        });
    }

    it('Command4 strokes the pet, or asks whether it may stroke the player', async () => {
        await clickOn(page, '#Form1-Command4');
        const shown = await speechOf(page);
        assert.ok(lines.aaien.includes(shown), shown);
        const stroked = shown !== lines.aaien[2];
        assert.equal(await statusNumbers(page), stroked ? '60/50/100' : '50/50/100');
    });

    it('a click on the pet where its picture is transparent still touches it', async () => {
        const box = await page.locator('#Form1-Image1').boundingBox();
        assert.ok(box);
        await page.mouse.click(box.x + 2, box.y + 2);
        assert.ok(lines.aanraken.includes(await speechOf(page)));
    });

    it('shows the "&" of the straf line as marks: not drawn, the next character underlined', async () => {
        // The pet draws from the time of day: a fresh pet each second until it
        // says that line.
        const line = lines.straf[1].replaceAll('&', '');
        for (let i = 0; i < 30 && (await speechOf(page)) !== line; ++i) {
            await page.clock.runFor(1000);
            await page.reload();
            await page.waitForSelector('html[data-ready]');
            await clickOn(page, '#Form1-Command3');
        }
        assert.equal(await speechOf(page), line);
        assert.deepEqual(await page.locator('#Form1-tekst u').allInnerTexts(), ['Ü', '(']);
    });
});

describe('questions', () => {
    it('Enter in the empty box asks the empty question, and nothing is typed', async () => {
        await page.keyboard.press('Enter');
        assert.equal(await speechOf(page), lines.vraagGeenVraag[0]);
        assert.equal(await page.inputValue('#Form1-Text1'), '');
        assert.equal(await vraagEnabled(), false);
    });

    // Whichever reply the pet draws, the window shows it, and the box is
    // emptied exactly when the pet asks for that (an answer, not the refusal).
    const ways = {
        'by Enter': () => page.keyboard.press('Enter'),
        'by a click on "Vraag"': () => clickOn(page, '#Form1-Command1'),
        'by its access key': () => page.keyboard.press('Alt+V'),
    };
    for (const [way, ask] of Object.entries(ways)) {
        it(`is asked ${way}`, async () => {
            await page.keyboard.type('Ben je blij?');
            assert.equal(await vraagEnabled(), true);
            await ask();
            const reply = await speechOf(page);
            assert.ok(lines.vraag.includes(reply), reply);
            const answered = reply !== lines.vraag[10];
            assert.equal(await page.inputValue('#Form1-Text1'), answered ? '' : 'Ben je blij?');
            assert.equal(await vraagEnabled(), !answered);
            // An answer empties the box and disables "Vraag"; the focus is then in the box.
            if (answered)
                assert.equal(await focused(), 'Form1-Text1');
        });
    }

    it('a click in the box selects its whole text, and typing replaces it', async () => {
        await page.keyboard.type('Hallo daar');
        await clickOn(page, '#Form1-Command2');
        const { x, y } = await centreOf(page, '#Form1-Text1');
        await page.mouse.click(x, y);
        assert.deepEqual(await page.evaluate(() => {
            const box = /** @type {HTMLInputElement} */ (document.getElementById('Form1-Text1'));
            return [box.selectionStart, box.selectionEnd];
        }), [0, 10]);
        await page.keyboard.type('W');
        assert.equal(await page.inputValue('#Form1-Text1'), 'W');
    });

    it('reaches the pet as UTF-8 with a lone surrogate as U+FFFD, never as a question mark', async () => {
        // Half of a pair, as a paste may leave it: the text does not end in "?".
        // (Keyboard, clipboard and the DevTools protocol all carry UTF-8, which
        // cannot hold it, so the page's own editing command puts it in.)
        await page.evaluate(() => document.execCommand('insertText', false, 'Wat\uD83D'));
        assert.equal(await page.evaluate(() => /** @type {HTMLInputElement} */ (
            document.getElementById('Form1-Text1')).value.charCodeAt(3)), 0xD83D);
        await page.keyboard.press('Enter');
        assert.equal(await speechOf(page), lines.vraagGeenVraag[0]);
    });

    it('never becomes markup', async () => {
        await page.keyboard.type('<b>Ben</b> je <img src=x>?');
        await page.keyboard.press('Enter');
        await page.keyboard.type('<i>nee</i>');
        await page.keyboard.press('Enter');
        assert.equal(await page.locator('#Form1-tekst b, #Form1-tekst img, #Form1-tekst i').count(), 0);
    });
});

describe('access keys', () => {
    // Alt+letter as the page's keydown alone (Playwright's), as the browser's
    // own access-key chord, which acts before the page sees the key, and as
    // an X keyboard sends it, where the chord acts after the page's keydown.
    const paths = {
        'the window\'s key': (/** @type {string} */ letter) => page.keyboard.press(`Alt+${letter.toUpperCase()}`),
        'the browser\'s chord': (/** @type {string} */ letter) => browserChord(page, letter),
        'an X keyboard': (/** @type {string} */ letter) => keyboardChord(page, letter),
    };
    for (const [path, press] of Object.entries(paths)) {
        it(`Alt+E by ${path} feeds the pet once`, async () => {
            await press('e');
            assert.ok(lines.eten.includes(await speechOf(page)));
            assert.equal(await statusNumbers(page), '50/75/95');
        });

        it(`Alt+S by ${path} moves the focus between "Straf" and "Status" and never clicks`, async () => {
            const seen = [];
            for (let i = 0; i < 3; ++i) {
                await press('s');
                seen.push(await focused());
            }
            assert.deepEqual(seen, ['Form1-Command3', 'Form1-Command6', 'Form1-Command3']);
            assert.equal(await speechOf(page), lines.begroeting[0]);
            assert.equal(await page.locator('#Form2[open]').count(), 0);
            // Space clicks the one that has the focus.
            await page.keyboard.press('Space');
            assert.ok(lines.straf.map((line) => line.replaceAll('&', '')).includes(await speechOf(page)));
        });
    }

    it('Alt+V does nothing while the box is empty', async () => {
        await page.keyboard.press('Alt+V');
        assert.equal(await speechOf(page), lines.begroeting[0]);
    });
});

describe('time', () => {
    it('Timer1 ticks every 20 s: the numbers fall by 5, and a warning replaces the line', async () => {
        await page.clock.runFor(19000);
        assert.equal(await statusNumbers(page), '50/50/100');
        await page.clock.runFor(1000);
        assert.equal(await statusNumbers(page), '45/45/95');
        await page.clock.runFor(9 * 20000);
        assert.equal(await statusNumbers(page), '0/0/50');
        assert.equal(await speechOf(page), lines.tikHonger[0]);
    });
});

describe('the draws', () => {
    // What the pet says when touched six times, a second apart, from a clock
    // standing at `time` in `timezoneId`.
    const sayings = async (/** @type {string} */ timezoneId, /** @type {string} */ time) => {
        const other = await openBrowser(server.origin, { timezoneId });
        try {
            const first = await other.context.newPage();
            await first.clock.install({ time: new Date(time) });
            await first.clock.pauseAt(new Date(new Date(time).getTime() + 1000));
            const tab = await openPage(other.context, server.origin);
            const said = [];
            for (let i = 0; i < 6; ++i) {
                await tab.clock.runFor(1000);
                await clickOn(tab, '#Form1-Image1');
                said.push(await speechOf(tab));
            }
            return said;
        } finally {
            await other.close();
        }
    };

    it('are reseeded from the player\'s local time of day, not the universal one', async () => {
        const amsterdam = await sayings('Europe/Amsterdam', '2026-03-02T10:15:00+01:00');
        // The same time of day in another zone: the same lines.
        assert.deepEqual(await sayings('Asia/Kolkata', '2026-03-02T10:15:00+05:30'), amsterdam);
        // The same moment in another zone, another time of day: other lines.
        assert.notDeepEqual(await sayings('Asia/Kolkata', '2026-03-02T10:15:00+01:00'), amsterdam);
    });
});

describe('the status window', () => {
    it('shows 50/50/100 at start, keeps them while a tick comes behind it, and 45/45/95 when opened again', async () => {
        await clickOn(page, '#Form1-Command6');
        const numbers = () => page.locator('#Form2 output').allInnerTexts();
        assert.deepEqual(await numbers(), ['50', '50', '100']);
        assert.equal(await focused(), 'Form2-Command1');
        await page.clock.runFor(20000);
        assert.deepEqual(await numbers(), ['50', '50', '100']);
        await page.keyboard.press('Enter');
        assert.equal(await page.locator('#Form2[open]').count(), 0);
        assert.equal(await statusNumbers(page), '45/45/95');
    });

    it('closes with Alt+O, by the page\'s key, by the browser\'s chord and from an X keyboard', async () => {
        for (const press of [() => page.keyboard.press('Alt+O'), () => browserChord(page, 'o'), () => keyboardChord(page, 'o')]) {
            await clickOn(page, '#Form1-Command6');
            await page.waitForSelector('#Form2[open]');
            await press();
            assert.equal(await page.locator('#Form2[open]').count(), 0);
            assert.equal(await focused(), 'Form1-Command6');
        }
    });

    it('is modal: the focus stays in it, the main window takes no input, Esc does nothing', async () => {
        await clickOn(page, '#Form1-Command6');
        // (Shift+Tab twice from OK: past the close box, which Tab skips, to the
        // main window's last button, were it not held back.)
        for (const key of ['Tab', 'Shift+Tab', 'Shift+Tab', 'Tab', 'Escape', 'Escape', 'Alt+E', 'Alt+S', 'x']) {
            await page.keyboard.press(key);
            assert.equal(await page.locator('#Form2[open]').count(), 1, `open after ${key}`);
            assert.ok(['Form2-Command1', ''].includes(await focused()), `focus after ${key}`);
        }
        await browserChord(page, 'e');
        await clickOn(page, '#Form1-Command2');
        await page.mouse.click(20, 380);
        assert.equal(await speechOf(page), lines.begroeting[0]);
        assert.equal(await page.locator('#Form2[open]').count(), 1);
        // Its close box closes it as "OK" does; then the main window plays again.
        await clickOn(page, '#Form2 .close-box');
        assert.equal(await page.locator('#Form2[open]').count(), 0);
        assert.equal(await statusNumbers(page), '50/50/100');
    });
});

describe('the home page', () => {
    it('opens in a new tab, without access to this one', async () => {
        const opened = browser.context.waitForEvent('page');
        await clickOn(page, '#Form1-Command7');
        const tab = await opened;
        await tab.waitForLoadState();
        // Answered here: the one request that left the origin, the new tab's.
        assert.deepEqual(browser.foreign, ['http://www.example.com/']);
        assert.equal(tab.url(), 'http://www.example.com/');
        assert.equal(await tab.evaluate(() => window.opener), null);
        assert.equal(await speechOf(page), lines.begroeting[0]);
        await tab.close();
        browser.foreign.length = 0;
    });
});
