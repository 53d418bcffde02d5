// Runs a program of the browser build under Node, as the program's own command:
//   node node-run.js PROGRAM.js [ARGUMENTS...]
// The program takes its arguments from Node's (process.argv after the script), so its
// own name leaves them before it loads. It reads its .wasm from disk, not through Node's
// fetch. Qt 6.8 asks the browser's navigator for the system's languages, which Node 20
// has not: an English one stands in. A link that makes a module factory (Qt 6.4's)
// needs calling; otherwise loading runs main(), whose result becomes Node's exit status.
"use strict";
const program = require("path").resolve(process.argv.splice(2, 1)[0]);
delete globalThis.fetch;
globalThis.navigator ??= {language: "en", languages: ["en"]};
const made = require(program);
if (typeof made === "function") made({arguments: process.argv.slice(2)});
