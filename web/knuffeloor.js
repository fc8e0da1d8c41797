// The page's front end: it draws what the window model says and forwards every
// event to it. The model (core and model compiled to WebAssembly) owns the pet
// and every rule; the page holds none. The markup is generated from the same
// model, so the whole window is there before the module has loaded.
import { wasiImports } from './wasi.js';

const form1 = document.getElementById('Form1');
const form2 = /** @type {HTMLDialogElement} */ (document.getElementById('Form2'));
const question = /** @type {HTMLInputElement} */ (document.getElementById('Form1-Text1'));
const speech = /** @type {HTMLElement} */ (document.getElementById('Form1-tekst'));
const announcer = /** @type {HTMLElement} */ (document.getElementById('announcer'));

/** Each window's controls by the model's number for them. */
function controlsOf(/** @type {HTMLElement} */ window) {
    /** @type {Map<number, HTMLElement>} */
    const controls = new Map();
    for (const element of window.querySelectorAll('[data-id]')) {
        const control = /** @type {HTMLElement} */ (element);
        controls.set(Number(control.dataset.id), control);
    }
    return controls;
}
const form1Controls = controlsOf(form1);
const form2Controls = controlsOf(form2);

/** @type {WebAssembly.Memory} */
let memory;

function text(/** @type {number} */ pointer, /** @type {number} */ length) {
    return String.fromCharCode(...new Uint16Array(memory.buffer, pointer, length));
}

/** The number of the control that has the focus; 0 for none. */
function focusedControl() {
    const focused = document.activeElement;
    return focused instanceof HTMLElement && form1.contains(focused) ? Number(focused.dataset.id ?? 0) : 0;
}

function button(/** @type {number} */ control) {
    return /** @type {HTMLButtonElement} */ (form1Controls.get(control));
}

/** The speech's runs, the underlined ones being access-key marks. */
let runs = /** @type {Node[]} */ ([]);

/** Whether the next announcement ends in a no-break space (see endSpeech). */
let marked = false;

/** The letter of Alt with a key that the page itself has acted on, until the key
 * is let go; empty for none. */
let chordActedOn = '';

/** @type {{ click(control: number): void, timer(): void, enter(): void,
 *           questionChanged(): void, accessKey(letter: number): number, load(): void,
 *           statusClick(control: number): void, statusEnter(): void, statusEscape(): void,
 *           statusCloseBox(): void, statusAccessKey(letter: number): number,
 *           _initialize(): void }} */
let model;

const view = {
    questionLength: () => question.value.length,
    readQuestion: (/** @type {number} */ into) => {
        const units = new Uint16Array(memory.buffer, into, question.value.length);
        for (let i = 0; i < units.length; ++i)
            units[i] = question.value.charCodeAt(i);
    },
    setQuestion: (/** @type {number} */ pointer, /** @type {number} */ length) => {
        question.value = text(pointer, length);
        // Setting the text raises the box's Change event, as typing does.
        model.questionChanged();
    },
    selectQuestion: (/** @type {number} */ start, /** @type {number} */ length) => {
        question.setSelectionRange(start, start + length);
    },
    beginSpeech: () => {
        runs = [];
    },
    speechRun: (/** @type {number} */ pointer, /** @type {number} */ length, /** @type {number} */ underlined) => {
        const run = document.createTextNode(text(pointer, length));
        if (underlined) {
            const mark = document.createElement('u');
            mark.append(run);
            runs.push(mark);
        } else {
            runs.push(run);
        }
    },
    endSpeech: () => {
        speech.replaceChildren(...runs);
        // A new node in the polite live region: each line is announced, also
        // one equal to the line before. A screen reader drops an announcement
        // equal to the one before it, so every other one ends in a no-break
        // space, which it does not speak.
        const line = document.createElement('p');
        line.textContent = speech.textContent + (marked ? '\u00a0' : '');
        marked = !marked;
        announcer.replaceChildren(line);
    },
    setControlEnabled: (/** @type {number} */ control, /** @type {number} */ enabled) => {
        button(control).disabled = !enabled;
    },
    focusControl: (/** @type {number} */ control) => {
        form1Controls.get(control)?.focus();
    },
    focusedControl,
    setStatusText: (/** @type {number} */ label, /** @type {number} */ pointer, /** @type {number} */ length) => {
        const value = form2Controls.get(label);
        if (value)
            value.textContent = text(pointer, length);
    },
    describeStatus: (/** @type {number} */ pointer, /** @type {number} */ length) => {
        /** @type {HTMLElement} */ (document.getElementById('Form2-description')).textContent = text(pointer, length);
    },
    // Modal by making the main window inert, rather than by showModal(). Both
    // take the main window out of the accessibility tree, and with it the
    // button that opened the dialog, where a screen reader (Orca) had its
    // place. After showModal() it finds no place outside the dialog and says
    // nothing of it; with the page's live region still standing, it goes from
    // there to the dialog as from one window to another: title, rows, OK.
    showStatus: () => {
        form1.inert = true;
        form2.show();
    },
    closeStatus: () => {
        // The main window first, so that the focus can go back to where it was.
        form1.inert = false;
        form2.close();
    },
    openHomePage: (/** @type {number} */ pointer, /** @type {number} */ length) => {
        window.open(text(pointer, length), '_blank', 'noopener');
    },
    // The local time of day: WASI's clock knows no time zone.
    secondsSinceMidnight: () => {
        const now = new Date();
        const midnight = new Date(now.getFullYear(), now.getMonth(), now.getDate());
        return (now.getTime() - midnight.getTime()) / 1000;
    },
};

/** Whether a click is the browser's access-key chord for a key that the page
 * has already acted on. Where the keyboard sends the key and its character
 * apart (X), the browser acts on the character, after the page's keydown, and
 * no keydown handler can hold it back. */
function chordEcho(/** @type {Event} */ event) {
    const target = /** @type {HTMLElement} */ (event.currentTarget);
    return event instanceof MouseEvent && event.detail === 0 && chordActedOn !== '' &&
        target.accessKey === chordActedOn.toLowerCase();
}

/** A click on the main window: none while the status window is open, which the
 * browser's access-key chord would otherwise still deliver to its buttons. */
function clickOf(/** @type {number} */ control) {
    return (/** @type {Event} */ event) => {
        if (!form2.open && !chordEcho(event))
            model.click(control);
    };
}

/** Alt with a letter that the page has acted on: the browser's chord for it is
 * no second click. */
function actedOnChord(/** @type {KeyboardEvent} */ event, /** @type {string} */ letter) {
    event.preventDefault();
    chordActedOn = letter;
}

function forwardInput() {
    for (const [control, element] of form1Controls) {
        if (element instanceof HTMLButtonElement || element.classList.contains('picture-box'))
            element.addEventListener('click', clickOf(control));
    }
    question.addEventListener('click', clickOf(Number(question.dataset.id)));
    question.addEventListener('input', () => model.questionChanged());
    question.addEventListener('keydown', (event) => {
        if (event.key === 'Enter' && !event.isComposing) {
            event.preventDefault();
            model.enter();
        }
    });
    // Alt with a letter, where the browser passes it on: the window's access
    // keys. The browser's own chord (accesskey) has already acted when it
    // marks the key as handled, so no button fires twice.
    document.addEventListener('keydown', (event) => {
        const letter = accessLetter(event);
        if (!letter || event.defaultPrevented || form2.open)
            return;
        if (model.accessKey(letter.charCodeAt(0)))
            actedOnChord(event, letter);
    });
    document.addEventListener('keyup', () => {
        chordActedOn = '';
    });
    setInterval(() => model.timer(), 20000);
}

/** The letter of Alt with a key, from where it lies on the keyboard; none for other keys. */
function accessLetter(/** @type {KeyboardEvent} */ event) {
    if (!event.altKey || event.ctrlKey || event.metaKey || event.shiftKey)
        return undefined;
    return /^Key([A-Z])$/.exec(event.code)?.[1] ?? /^Digit([0-9])$/.exec(event.code)?.[1];
}

function forwardStatusInput() {
    for (const [control, element] of form2Controls) {
        if (element instanceof HTMLButtonElement)
            element.addEventListener('click', (event) => {
                if (!chordEcho(event))
                    model.statusClick(control);
            });
    }
    /** @type {HTMLButtonElement} */ (form2.querySelector('.close-box'))
        .addEventListener('click', () => model.statusCloseBox());
    form2.addEventListener('keydown', (event) => {
        const letter = accessLetter(event);
        if (event.key === 'Escape') {
            // Kept from the browser, which would close the dialog.
            event.preventDefault();
            model.statusEscape();
        } else if (event.key === 'Enter' && !(event.target instanceof HTMLButtonElement)) {
            event.preventDefault();
            model.statusEnter();
        } else if (letter && !event.defaultPrevented && model.statusAccessKey(letter.charCodeAt(0))) {
            actedOnChord(event, letter);
        }
    });
    form2.addEventListener('cancel', (event) => event.preventDefault());
}

async function start() {
    const imports = { knuffeloor: view, wasi_snapshot_preview1: wasiImports(() => memory) };
    const { instance } = await WebAssembly.instantiateStreaming(fetch('knuffeloor.wasm'), imports);
    const exports = /** @type {any} */ (instance.exports);
    memory = exports.memory;
    model = exports;
    model._initialize();
    model.load();
    forwardInput();
    forwardStatusInput();
    question.focus();
    document.documentElement.dataset.ready = '';
}

// The service worker once the page has loaded, so that its fetching of the
// whole site does not hold back the module's.
if ('serviceWorker' in navigator)
    window.addEventListener('load', () => navigator.serviceWorker.register('sw.js'));
start();
