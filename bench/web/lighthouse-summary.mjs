// Sums up Lighthouse's JSON reports of one page: each category's median score
// over the runs, and every scored audit that fell short of full marks in any
// run, with how often and its figure. Prints the Markdown of the report.
//
//   node lighthouse-summary.mjs REPORT.json...
import { readFileSync } from 'node:fs';

const reports = process.argv.slice(2).map((file) => JSON.parse(readFileSync(file, 'utf8')));
if (reports.length === 0) {
    console.error('usage: node lighthouse-summary.mjs REPORT.json...');
    process.exit(2);
}

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

const percent = (/** @type {number | null} */ score) => (score === null ? '—' : String(Math.round(score * 100)));

console.log('| Category | Score (median) | All runs | Target | Met |');
console.log('|---|---|---|---|---|');
for (const [id, category] of Object.entries(reports[0].categories)) {
    const scores = reports.map((report) => report.categories[id].score);
    const met = scores.every((score) => score !== null) && median(scores) === 1;
    console.log(`| ${category.title} | ${percent(median(scores))} | ${scores.map(percent).join(', ')} | 100 | ${met ? 'yes' : '**no**'} |`);
}

// The audits that cost points: scored ones below 1 that count in a category
// (weight above 0), and the binary checks of best practices and the rest.
/** @type {Map<string, { title: string, categories: string[], runs: number, values: string[] }>} */
const short = new Map();
for (const report of reports) {
    for (const category of Object.values(report.categories)) {
        for (const reference of category.auditRefs) {
            const audit = report.audits[reference.id];
            if (reference.weight === 0 || audit.score === null || audit.score >= 1)
                continue;
            const entry = short.get(audit.id) ?? { title: audit.title, categories: [], runs: 0, values: [] };
            if (!entry.categories.includes(category.title))
                entry.categories.push(category.title);
            entry.runs += 1;
            entry.values.push(audit.displayValue ?? `score ${percent(audit.score)}`);
            short.set(audit.id, entry);
        }
    }
}
console.log('');
if (short.size === 0) {
    console.log('No audit that counts fell short in any run.');
} else {
    console.log('The audits that cost points (in how many of the runs, and their figures):');
    console.log('');
    for (const [id, entry] of short)
        console.log(`- \`${id}\` (${entry.categories.join(', ')}): ${entry.title}; ${entry.runs} of ${reports.length} runs; ${entry.values.join(', ')}`);
}
