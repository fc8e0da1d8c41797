// The floor of the web benchmark: the same page, pictures and controls with no
// WebAssembly. Every button answers a click with one fixed line, shown and
// announced where the pet's lines go, and the question box takes the focus.
const speech = /** @type {HTMLElement} */ (document.getElementById('Form1-tekst'));
const announcer = /** @type {HTMLElement} */ (document.getElementById('announcer'));

for (const button of document.querySelectorAll('#Form1 button')) {
    button.addEventListener('click', () => {
        speech.textContent = 'MMMMMMMM, das lekker!';
        const line = document.createElement('p');
        line.textContent = speech.textContent;
        announcer.replaceChildren(line);
    });
}
document.getElementById('Form1-Text1')?.focus();
