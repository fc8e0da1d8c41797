// End to end: Orca, the screen reader, hears the page in Chromium on an X
// server and a D-Bus session of its own (tests/web/orca.sh, about 30 s). It
// skips when another Orca of this user runs, since Orca runs once per user.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { dirname, join, resolve } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '../..');
const site = process.env.WEB_SITE ?? join(root, 'build-web/site');

test('end-to-end: Orca speaks each new line of the pet, a repeated one too, the buttons up to Status and the status window',
    { timeout: 150000 }, async (t) => {
        const run = spawn(join(here, 'orca.sh'), [site, join(root, 'build-web/orca')], { stdio: ['ignore', 'pipe', 'pipe'] });
        let output = '';
        run.stdout.on('data', (chunk) => { output += chunk; });
        run.stderr.on('data', (chunk) => { output += chunk; });
        const status = await new Promise((done) => run.on('exit', (code) => done(code)));
        if (status === 77) {
            t.skip(/^orca: skipped: (.*)$/m.exec(output)?.[1] ?? 'skipped');
            return;
        }
        const heard = output.split('\n').filter((line) => line.startsWith('orca: ')).join('\n');
        assert.equal(status, 0, `tests/web/orca.sh failed; what it heard and said:\n${heard}`);
    });
