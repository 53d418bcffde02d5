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
  span.hidden = false;
  if (restart) {
    const link = document.createElement('a');
    link.href = window.location.href;
    link.textContent = vexoraText('again');
    span.append(document.createElement('br'), document.createElement('br'), link);
  }
  document.querySelector('#vexora-load').hidden = true;
  document.querySelector('#vexora-fault').hidden = true;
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
    // The reader's focus goes straight into the program's frame, past the page's
    // opening line: the frame says that line too, as its description.
    const root = found.getRootNode();
    const frame = root.querySelector && root.querySelector('.qt-window-a11y-container');
    if (frame) frame.setAttribute('aria-description', vexoraText('intro'));
  })();
}

// Steps of the start marked for the page's own timings (performance.getEntriesByType).
function vexoraMark(step) { performance.mark('vexora-' + step); }

// The progress bar: bytes received of the bytes the build wrote down for each file
// (index.html, data-files), counted as the bodies arrive, after decoding, so that the
// figures are the same whatever compression the server uses.
const vexoraBar = document.querySelector('#vexora-progress');
const vexoraExpected = Object.fromEntries(vexoraBar.dataset.files.split(' ').map(
  (entry) => { const [file, bytes] = entry.split(':'); return [file, Number(bytes)]; }));
const vexoraReceived = {};
let vexoraBarPending = false;
let vexoraLastByte = performance.now();

function vexoraMegabytes(bytes) {
  return new Intl.NumberFormat(vexoraLanguage(), { minimumFractionDigits: 1,
                                                   maximumFractionDigits: 1 })
    .format(bytes / 1e6);
}

function vexoraDrawBar() {
  vexoraBarPending = false;
  let got = 0;
  for (const [file, all] of Object.entries(vexoraExpected))
    got += Math.min(vexoraReceived[file] || 0, all);
  vexoraBar.value = got;
  document.querySelector('#vexora-bytes').textContent = vexoraText('bytes')
    .replace('{got}', vexoraMegabytes(got)).replace('{all}', vexoraMegabytes(vexoraBar.max));
}
function vexoraCount(file, bytes) {
  vexoraReceived[file] = bytes;
  vexoraLastByte = performance.now();
  // Drawn once a frame however many pieces arrive in it.
  if (vexoraBarPending) return;
  vexoraBarPending = true;
  requestAnimationFrame(vexoraDrawBar);
}

// The page's texts in its language from the start: the scripts that follow take a
// moment to arrive on a slow link.
document.documentElement.lang = vexoraLanguage();
document.querySelector('#vexora-intro').textContent = vexoraText('intro');
document.querySelector('#vexora-text').textContent = vexoraText('loading');
document.querySelector('#vexora-again').textContent = vexoraText('retry');
vexoraDrawBar();
document.querySelector('#vexora-load').hidden = false;

// The two scripts come through the page's own tags: counted whole once they are in.
if (window.PerformanceObserver) {
  new PerformanceObserver((list, observer) => {
    for (const entry of list.getEntries()) {
      const file = new URL(entry.name).pathname.split('/').pop();
      if (file.endsWith('.js') && file in vexoraExpected && !(entry.responseStatus >= 400))
        vexoraCount(file, vexoraExpected[file]);
    }
    if (vexoraReceived['vexora.js'] && vexoraReceived['qtloader.js']) observer.disconnect();
  }).observe({ type: 'resource', buffered: true });
}

// What went wrong with a download, in the terms the page tells a teacher: the file and
// the kind of failure ('status' with the server's answer, 'filter', 'cut', 'unreachable',
// 'damaged', 'stalled', 'notLoaded'; 'aborted' when the page itself stopped it).
class VexoraFault extends Error {
  constructor(kind, file, status) {
    super(`${file}: ${kind}${status ? ' ' + status : ''}`);
    this.name = 'VexoraFault';
    this.kind = kind;
    this.file = file;
    this.status = status;
  }
}
function vexoraFaultOf(error, kind, file) {
  if (error instanceof VexoraFault) return error;
  return new VexoraFault(error && error.name === 'AbortError' ? 'aborted' : kind, file);
}

// After a fault, "Try again" reloads the page with this mark, and the downloads then
// go past the browser's HTTP cache, where a filter's page may have been kept.
const vexoraRetrying = window.location.hash === '#vexora-again';
if (vexoraRetrying)
  history.replaceState(null, '', window.location.pathname + window.location.search);
// Stops the other downloads once one has failed: a school's link is shared.
const vexoraStop = new AbortController();

// A file's response once the server has answered it as expected.
async function vexoraGet(file) {
  let response;
  try {
    response = await fetch(file, { cache: vexoraRetrying ? 'reload' : 'default',
                                   signal: vexoraStop.signal });
  } catch (e) {
    throw vexoraFaultOf(e, 'unreachable', file);
  }
  let fault;
  if (!response.ok) fault = new VexoraFault('status', file, response.status);
  // A web filter answers with a page of its own, as a success.
  else if ((response.headers.get('Content-Type') || '').startsWith('text/html'))
    fault = new VexoraFault('filter', file);
  if (fault) {
    response.body?.cancel().catch(() => {});
    throw fault;
  }
  return response;
}

// Reads a body to its end, counting it as it comes; gives its bytes if `keep`. A body
// shorter or longer than the build wrote down is not the file the page expects.
async function vexoraRead(file, body, keep) {
  const reader = body.getReader();
  const pieces = [];
  let got = 0;
  for (;;) {
    let step;
    try {
      step = await reader.read();
    } catch (e) {
      throw vexoraFaultOf(e, 'cut', file);
    }
    if (step.done) break;
    got += step.value.byteLength;
    if (keep) pieces.push(step.value);
    vexoraCount(file, got);
  }
  if (got !== vexoraExpected[file])
    throw new VexoraFault(got < vexoraExpected[file] ? 'cut' : 'damaged', file);
  if (!keep) return null;
  const bytes = new Uint8Array(got);
  let at = 0;
  for (const piece of pieces) {
    bytes.set(piece, at);
    at += piece.byteLength;
  }
  return bytes;
}

// The program and its data are fetched at once, side by side; the program is compiled
// while it downloads (which needs the server to send it as application/wasm), and a
// browser that keeps compiled code keeps it for the next visit.
async function vexoraFetchProgram() {
  const file = 'vexora.wasm';
  const response = await vexoraGet(file);
  if (!(response.headers.get('Content-Type') || '').startsWith('application/wasm')) {
    const bytes = await vexoraRead(file, response.body, true);
    return WebAssembly.compile(bytes).catch(() => { throw new VexoraFault('damaged', file); });
  }
  // A copy of the body is read beside the compiler, only to count it.
  const counted = vexoraRead(file, response.clone().body, false);
  counted.catch(() => {});  // awaited below, whichever way the compiler ends
  let module;
  try {
    module = await WebAssembly.compileStreaming(response);
  } catch (e) {
    // The count tells a download cut short from one whole but not a program.
    await counted;
    throw vexoraFaultOf(e, 'damaged', file);
  }
  await counted;
  return module;
}
async function vexoraFetchData() {
  const file = 'vexora.data';
  const response = await vexoraGet(file);
  return (await vexoraRead(file, response.body, true)).buffer;
}

// Says what failed, names the file in words a teacher can pass on, and offers to try
// again; the first fault is the one told, the others follow from it.
function vexoraShowFault(fault) {
  if (window.vexoraFault || window.vexoraHasEnded || fault.kind === 'aborted') return;
  window.vexoraFault = fault;
  window.vexoraStatusShown = true;
  vexoraMark('fault');
  vexoraStop.abort();
  console.warn('Vexora could not be loaded: ' + fault.message);
  const texts = vexoraTexts[vexoraLanguage()];
  let kind = fault.kind;
  if (kind === 'status')
    kind = fault.status === 404 ? 'missing' : fault.status >= 500 ? 'serverError' : 'refused';
  const what = texts['file:' + fault.file] || fault.file;
  // How much of the file had come, when the page has counted any of it.
  const got = vexoraReceived[fault.file] || 0;
  const part = got ? ' (' + texts.bytes.replace('{got}', vexoraMegabytes(got))
    .replace('{all}', vexoraMegabytes(vexoraExpected[fault.file])) + ')' : '';
  const fill = (text) => text
    .replace('{What}', what.charAt(0).toUpperCase() + what.slice(1)).replace('{what}', what)
    .replace('{status}', String(fault.status)).replace('{seconds}', vexoraStallSeconds)
    .replace('{part}', part);
  document.querySelector('#vexora-fault-title').textContent = texts.fault;
  document.querySelector('#vexora-fault-what').textContent = fill(texts[kind]);
  document.querySelector('#vexora-fault-advice').textContent =
    kind === 'filter' ? texts.adviceFilter : texts.advice;
  const again = document.querySelector('#vexora-again');
  again.textContent = texts.retry;
  document.querySelector('#vexora-text').hidden = true;
  document.querySelector('#vexora-load').hidden = true;
  document.querySelector('#vexora-fault').hidden = false;
  document.querySelector('#vexora-status').style.display = 'block';
  document.querySelector('#vexora-screen').style.display = 'none';
  again.focus();
}
function vexoraFailed(error) {
  if (error instanceof VexoraFault) vexoraShowFault(error);
}
document.querySelector('#vexora-again').addEventListener('click', () => {
  history.replaceState(null, '', window.location.pathname + window.location.search +
                                 '#vexora-again');
  window.location.reload();
});

// The program's two scripts come through the page's tags: one that fails to load, or
// that is not a script at all (a filter's page), is told the same way.
function vexoraScriptFile(url) {
  const file = url ? new URL(url, window.location.href).pathname.split('/').pop() : '';
  return file.endsWith('.js') && file in vexoraExpected ? file : '';
}
window.addEventListener('error', (event) => {
  const target = event.target;
  if (target instanceof HTMLScriptElement || target instanceof HTMLLinkElement) {
    const file = vexoraScriptFile(target.src || target.href);
    if (!file) return;
    const entry = performance.getEntriesByName(new URL(file, window.location.href).href)[0];
    const status = entry && entry.responseStatus;
    vexoraShowFault(status >= 400 ? new VexoraFault('status', file, status)
                                  : new VexoraFault('notLoaded', file));
  } else if (event instanceof ErrorEvent && vexoraScriptFile(event.filename) &&
             !window.vexoraStarted) {
    event.preventDefault();
    vexoraShowFault(new VexoraFault('damaged', vexoraScriptFile(event.filename)));
  }
}, true);

// A download that stops moving, the connection still open, never fails by itself: after
// this long without a byte the page says so and stops it, so that Try again is offered.
const vexoraStallSeconds = 30;
const vexoraDownloading = new Set(['vexora.wasm', 'vexora.data']);
function vexoraDone(file) {
  vexoraDownloading.delete(file);
  if (!vexoraDownloading.size) clearTimeout(vexoraStallTimer);
}
let vexoraStallTimer = 0;
(function vexoraWatchStall() {
  const still = performance.now() - vexoraLastByte;
  if (still >= vexoraStallSeconds * 1000) {
    const file = [...vexoraDownloading][0];
    vexoraShowFault(new VexoraFault('stalled', file));
    return;
  }
  vexoraStallTimer = setTimeout(vexoraWatchStall, vexoraStallSeconds * 1000 - still);
})();

// Both downloads start as soon as this script runs, before the rest of the page loads;
// a failed one is told at once, whatever the page is waiting for then.
vexoraMark('start');
const vexoraProgram = vexoraFetchProgram().then((module) => {
  vexoraMark('compiled');
  return module;
}).finally(() => vexoraDone('vexora.wasm'));
const vexoraData = vexoraFetchData().then((buffer) => {
  vexoraMark('data');
  return buffer;
}).finally(() => vexoraDone('vexora.data'));
vexoraProgram.catch(vexoraFailed);
vexoraData.catch(vexoraFailed);

async function vexoraLoad() {
  const program = vexoraProgram;
  const data = vexoraData;
  if (window.vexoraFault) return;
  const screen = document.querySelector('#vexora-screen');
  const environment = { LANGUAGE: vexoraLanguages.join(':') };
  const lang = vexoraParams.get('lang');
  if (lang) environment.VEXORA_LANG = lang;
  vexoraEnableScreenReader(screen);
  try {
    const dataBuffer = await data;
    window.vexoraStarted = true;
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
          if (window.vexoraHasEnded || window.vexoraFault) return;
          let text = vexoraText('stopped');
          if (exit.text !== undefined) text += ': ' + exit.text;
          vexoraShowStatus(text, true);
        },
      },
    });
  } catch (e) {
    if (e instanceof VexoraFault) vexoraShowFault(e);
    else if (!window.vexoraFault) vexoraShowStatus(vexoraText('failed') + String(e), true);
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
