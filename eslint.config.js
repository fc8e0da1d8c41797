// ESLint for the page's JavaScript (web/) and the web tests (tests/web/).
import js from '@eslint/js';
import globals from 'globals';

export default [
    { ignores: ['build*/', 'node_modules/'] },
    js.configs.recommended,
    {
        files: ['web/**/*.js'],
        languageOptions: { globals: { ...globals.browser } },
    },
    {
        files: ['web/sw.js'],
        languageOptions: { sourceType: 'script', globals: { ...globals.serviceworker } },
    },
    {
        files: ['tests/web/**/*.mjs', 'eslint.config.js'],
        // Their page.evaluate() callbacks run in the page.
        languageOptions: { globals: { ...globals.node, ...globals.browser } },
    },
    {
        rules: {
            'no-implied-eval': 'error',
            'no-new-func': 'error',
            'no-eval': 'error',
            'no-unused-vars': ['error', { argsIgnorePattern: '^_' }],
            eqeqeq: 'error',
            'prefer-const': 'error',
        },
    },
];
