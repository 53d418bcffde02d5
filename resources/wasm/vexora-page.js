// Vexora's page: starts the program with Qt's loader, in the learner's language, and
// turns on the screen-reader mirror of its windows. No inline script, so that a strict
// Content-Security-Policy can forbid it.
'use strict';

// ?lang=xx in the address is the browser's VEXORA_LANG; otherwise the program takes the
// browser's languages, handed to it as the system's.
const vexoraParams = new URLSearchParams(window.location.search);
const vexoraLanguages = (navigator.languages && navigator.languages.length
                         ? navigator.languages : [navigator.language || 'en'])
                        .map((l) => l.replace('-', '_'));
// The page's own texts, one file per language (resources/wasm/texts/<code>.json), put in
// here by the build (tools/wasm/make-site.py): the page speaks the program's languages.
const vexoraTexts = /* @VEXORA_PAGE_TEXTS@ */ {};
function vexoraLanguage() {
  const wanted = [vexoraParams.get('lang') || ''].concat(vexoraLanguages);
  for (const l of wanted) {
    const code = l.slice(0, 2).toLowerCase();
    if (vexoraTexts[code]) return code;
  }
  return 'en';
}
function vexoraText(key) { return vexoraTexts[vexoraLanguage()][key]; }

function vexoraShowStatus(text, restart) {
  window.vexoraStatusShown = true;
  const span = document.querySelector('#vexora-text');
  span.textContent = text;
  if (restart) {
    const link = document.createElement('a');
    link.href = window.location.href;
    link.textContent = vexoraText('again');
    span.append(document.createElement('br'), document.createElement('br'), link);
  }
  document.querySelector('#vexora-status').style.display = 'block';
  document.querySelector('#vexora-screen').style.display = 'none';
}

// Called by the program when its frame closes (Exit): a page cannot close its tab, so
// it says goodbye and offers a fresh start.
function vexoraEnded() {
  window.vexoraHasEnded = true;
  vexoraShowStatus(vexoraText('ended'), true);
}

// Qt mirrors the windows into the page for screen readers once its hidden "Enable
// Screen Reader" button is pressed; a learner should not have to find it, so the page
// presses it as soon as Qt puts it there (inside the shadow root Qt gives its screen).
function vexoraEnableScreenReader(screen) {
  const selector = 'button.hidden-visually-read-by-screen-reader';
  const button = () => {
    for (const host of [screen, ...screen.querySelectorAll('*')]) {
      const found = host.shadowRoot && host.shadowRoot.querySelector(selector);
      if (found) return found;
    }
    return screen.querySelector(selector);
  };
  (function press() {
    const found = button();
    if (!found) {
      // Until Qt's windows come; a page that shows why Vexora stopped stops looking.
      if (!window.vexoraStatusShown) setTimeout(press, 20);
      return;
    }
    found.click();
    window.vexoraScreenReaderOn = true;
  })();
}

// Steps of the start marked for the page's own timings (performance.getEntriesByType).
function vexoraMark(step) { performance.mark('vexora-' + step); }

// The program and its data are fetched at once, side by side; the program is compiled
// while it downloads (which needs the server to send it as application/wasm), and a
// browser that keeps compiled code keeps it for the next visit.
function vexoraFetchProgram() {
  const compiled = WebAssembly.compileStreaming(fetch('vexora.wasm'))
    .catch(() => fetch('vexora.wasm').then((r) => r.arrayBuffer())
                   .then((bytes) => WebAssembly.compile(bytes)));
  return compiled.then((module) => { vexoraMark('compiled'); return module; });
}
function vexoraFetchData() {
  return fetch('vexora.data').then((response) => {
    if (!response.ok) throw new Error('vexora.data: ' + response.status);
    return response.arrayBuffer();
  }).then((buffer) => { vexoraMark('data'); return buffer; });
}

// Both downloads start as soon as this script runs, before the rest of the page loads.
vexoraMark('start');
const vexoraProgram = vexoraFetchProgram();
const vexoraData = vexoraFetchData();

async function vexoraLoad() {
  const program = vexoraProgram;
  const data = vexoraData;
  const language = vexoraLanguage();
  document.documentElement.lang = language;
  document.querySelector('#vexora-intro').textContent = vexoraText('intro');
  document.querySelector('#vexora-text').textContent = vexoraText('loading');
  const screen = document.querySelector('#vexora-screen');
  const environment = { LANGUAGE: vexoraLanguages.join(':') };
  const lang = vexoraParams.get('lang');
  if (lang) environment.VEXORA_LANG = lang;
  vexoraEnableScreenReader(screen);
  try {
    const dataBuffer = await data;
    await qtLoad({
      // The packed data, already here, for Emscripten's loader instead of a fetch of
      // its own.
      getPreloadedPackage: () => dataBuffer,
      qt: {
        entryFunction: window.vexora_entry,
        module: program,
        containerElements: [screen],
        environment: environment,
        onLoaded: () => {
          vexoraMark('qt-started');
          document.querySelector('#vexora-status').style.display = 'none';
          screen.style.display = 'block';
          // The worker copies every file of the page into its cache: begun now, that
          // would slow the program's start, so it waits for the first painted frame.
          vexoraAfterFirstFrame(vexoraKeepOffline);
        },
        onExit: (exit) => {
          if (window.vexoraHasEnded) return;
          let text = vexoraText('stopped');
          if (exit.text !== undefined) text += ': ' + exit.text;
          vexoraShowStatus(text, true);
        },
      },
    });
  } catch (e) {
    vexoraShowStatus(vexoraText('failed') + String(e), true);
  }
}

// Qt's loader calls main() right after onLoaded, before any timer can run, and the frame
// main() shows is painted in the next animation frame: `then` runs after that one.
function vexoraAfterFirstFrame(then) {
  setTimeout(() => requestAnimationFrame(() => setTimeout(then, 0)), 0);
}

// Once the frame is painted, a service worker keeps the page's files for use without
// the network (sw.js; browsers allow one only on https or on this machine).
function vexoraKeepOffline() {
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
  navigator.serviceWorker.register('sw.js').catch(() => {});
}

// Once Qt's loader and the program's script have run (they follow this one).
window.addEventListener('DOMContentLoaded', vexoraLoad);
