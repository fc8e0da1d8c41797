#!/usr/bin/env -S node --no-warnings
// Runs a wasm32-wasi command (a test program) under Node's WASI, with its
// arguments and this environment: the cross-compiling emulator of the web
// build's tests.
//
//   tests/web/wasi-run.mjs PROGRAM [ARGUMENT...]
import { readFile } from 'node:fs/promises';
import { WASI } from 'node:wasi';

const [program, ...args] = process.argv.slice(2);
const wasi = new WASI({ version: 'preview1', args: [program, ...args], env: process.env, returnOnExit: true });
const module = await WebAssembly.compile(await readFile(program));
const instance = await WebAssembly.instantiate(module, wasi.getImportObject());
process.exitCode = wasi.start(instance);
