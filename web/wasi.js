// The one WASI call the module makes: the clock, read by the standard
// library's system_clock. Nothing else of WASI is linked in (no files, no
// environment, no exit).
const success = 0;
const invalidArgument = 28;

/** @param {() => WebAssembly.Memory} memory */
export function wasiImports(memory) {
    return {
        clock_time_get: (/** @type {number} */ id, /** @type {bigint} */ _precision, /** @type {number} */ into) => {
            // 0: the real-time clock, 1: the monotonic one; both in nanoseconds.
            const milliseconds = id === 0 ? Date.now() : id === 1 ? performance.now() : NaN;
            if (Number.isNaN(milliseconds))
                return invalidArgument;
            new DataView(memory().buffer).setBigUint64(into, BigInt(Math.round(milliseconds * 1e6)), true);
            return success;
        },
    };
}
