// The page of the course: it makes the elements the course's forms ask for,
// shows their pictures and passes the person's input and the timers' ticks
// to the course (kavenor.wasm, through its kv_ functions). It decides nothing
// about a lesson.
'use strict';

(() => {
  const GLYPHS = { back: '\u2190', close: '\u2715', help: '?' };
  const MENU = 'FMainKavenor';
  const WIDTH = 754;   // the client area of every window
  const HEIGHT = 533;
  const FRAME = 3;     // the window's frame around it
  const course = document.getElementById('course');
  const windows = new Map();  // window number -> { element, canvas, controls, pane }
  const timers = new Map();   // timer number -> { timeout, interval }
  let wasm = null;            // the course's module, once loaded
  let taken = null;           // what the last kv_snapshot gave the page
  const measurer = document.createElement('canvas').getContext('2d');

  // A font's ascent and descent together, unrounded, in pixels. The canvas
  // gives them rounded to whole pixels at the size asked for, so they are
  // taken at the largest size it measures and scaled down.
  const LARGEST = 10000;
  function fontHeight(font) {
    const size = /(\d+(?:\.\d+)?)px/.exec(font);
    measurer.font = size ? font.replace(size[0], LARGEST + 'px') : font;
    const m = measurer.measureText('X');
    const height = m.fontBoundingBoxAscent + m.fontBoundingBoxDescent;
    return size ? height * Number(size[1]) / LARGEST : height;
  }

  const call = (name, ...args) => (wasm ? wasm['_' + name](...args) : undefined);

  // The elements of one control, made at its first state.
  function makeControl(win, index, state) {
    let element;
    switch (state.kind) {
      case 'panel':
        // The window's title panel: the heading of the page while its window
        // is shown (one window is shown at a time).
        element = document.createElement('div');
        element.className = 'kv-control kv-panel';
        element.setAttribute('role', 'heading');
        element.setAttribute('aria-level', '1');
        element.append(document.createElement('span'));
        break;
      case 'button':
      case 'speed':
        element = document.createElement('button');
        element.type = 'button';
        element.className = 'kv-control' + (state.kind === 'speed' ? ' kv-speed' : '');
        // A glyph button on the title panel never takes the focus.
        if (state.kind === 'speed') {
          element.tabIndex = -1;
          element.addEventListener('mousedown', (event) => event.preventDefault());
        }
        element.addEventListener('click', () => call('kv_click', win.number, index));
        break;
      case 'check': {
        element = document.createElement('label');
        element.className = 'kv-control kv-check';
        const box = document.createElement('input');
        box.type = 'checkbox';
        box.addEventListener('change', () => call('kv_check', win.number, index, box.checked ? 1 : 0));
        element.append(box, document.createElement('span'));
        break;
      }
      case 'radio': {
        element = document.createElement('fieldset');
        element.className = 'kv-control';
        element.append(document.createElement('legend'));
        break;
      }
      case 'scroll':
        element = document.createElement('input');
        element.type = 'range';
        element.className = 'kv-control';
        element.addEventListener('input', () => call('kv_scroll', win.number, index, Number(element.value)));
        break;
      case 'memo':
        element = document.createElement('textarea');
        element.className = 'kv-control';
        element.readOnly = true;
        element.tabIndex = -1;
        break;
      case 'label':
        element = document.createElement('span');
        element.className = 'kv-control kv-label';
        break;
      default:
        element = document.createElement('div');
        element.className = 'kv-control kv-picture';
    }
    element.dataset.name = state.name;
    win.element.append(element);
    return { element, state: {} };
  }

  function setText(element, text) {
    if (element.textContent !== text) element.textContent = text;
  }

  function setAttribute(element, name, value) {
    if (value) element.setAttribute(name, value);
    else element.removeAttribute(name);
  }

  // The radio items share the height below the caption (the legend, 14
  // pixels high) evenly, one row each, in the fieldset's flow.
  function makeItems(win, index, control, state) {
    const fieldset = control.element;
    fieldset.querySelectorAll('.kv-item').forEach((item) => item.remove());
    const top = 14;
    const row = Math.max(1, Math.floor((state.h - 3 - top) / Math.max(1, state.items.length)));
    state.items.forEach((text, i) => {
      const item = document.createElement('label');
      item.className = 'kv-item';
      item.style.height = row + 'px';
      const input = document.createElement('input');
      input.type = 'radio';
      input.name = `kv-${win.number}-${index}`;
      input.dataset.name = `${state.name}Item${i}`;
      input.addEventListener('change', () => { if (input.checked) call('kv_select', win.number, index, i); });
      const caption = document.createElement('span');
      caption.textContent = text;
      item.append(input, caption);
      fieldset.append(item);
    });
  }

  function applyControl(win, index, control, state, old) {
    const e = control.element;
    e.style.left = state.x + 'px';
    e.style.top = state.y + 'px';
    e.style.width = state.w + 'px';
    e.style.height = state.h + 'px';
    e.classList.toggle('kv-hidden', state.visible === false);
    e.classList.toggle('kv-disabled', state.enabled === false);
    if (state.font) e.style.font = state.font;
    setAttribute(e, 'aria-label', state.label);
    setAttribute(e, 'aria-description', state.description);
    setAttribute(e, 'title', state.tip);
    const disabled = state.enabled === false;
    switch (state.kind) {
      case 'panel': setText(e.firstChild, state.caption); break;
      case 'button':
      case 'speed': {
        e.disabled = disabled;
        const glyph = GLYPHS[state.glyph] || '';
        if (old.caption !== state.caption || old.glyph !== state.glyph) {
          e.replaceChildren();
          if (glyph) {
            const g = document.createElement('span');
            g.className = 'kv-glyph';
            g.setAttribute('aria-hidden', 'true');
            g.textContent = glyph;
            e.append(g);
          }
          if (state.caption) e.append(document.createTextNode(state.caption));
        }
        break;
      }
      case 'check': {
        const box = e.firstChild;
        box.disabled = disabled;
        if (box.checked !== state.checked) box.checked = state.checked;
        setText(e.lastChild, state.caption);
        break;
      }
      case 'radio': {
        e.disabled = disabled;
        e.style.background = state.color;
        setText(e.firstChild, state.caption);
        if (JSON.stringify(old.items) !== JSON.stringify(state.items) || old.h !== state.h)
          makeItems(win, index, control, state);
        e.querySelectorAll('input').forEach((input, i) => {
          const checked = i === state.index;
          if (input.checked !== checked) input.checked = checked;
        });
        break;
      }
      case 'scroll':
        e.disabled = disabled;
        e.min = state.min;
        e.max = state.max;
        if (Number(e.value) !== state.position) e.value = state.position;
        break;
      case 'memo':
        if (e.value !== state.caption) e.value = state.caption;
        break;
      case 'label':
        setText(e, state.caption);
        break;
      default: break;
    }
  }

  // What the course asks of the page (web/Page.h).
  globalThis.kavenorPage = {
    window(number, name, caption, background, font, figure, picture) {
      const element = document.createElement('section');
      element.id = name;
      element.className = 'kv-window';
      element.hidden = true;
      element.dataset.window = number;
      element.setAttribute('aria-label', caption);
      element.style.background = '#' + (background & 0xffffff).toString(16).padStart(6, '0');
      element.style.font = font;
      course.append(element);
      const win = { number, element, canvas: null, controls: new Map(), pane: null };
      if (number > 0 || picture) {
        // The drawing area: the form's surface (the menu's: its picture),
        // under its controls.
        win.canvas = document.createElement('canvas');
        win.canvas.width = 754;
        win.canvas.height = 533;
        // Its pixels come from the course and are read back for pictures
        // (toDataURL, getImageData): a canvas kept in memory, not on the
        // graphics card, takes both without a copy across.
        win.canvas.getContext('2d', { willReadFrequently: true });
        win.canvas.dataset.name = 'Surface';
        win.canvas.setAttribute('role', 'img');
        win.canvas.setAttribute('aria-label', picture || caption);
        if (figure) {
          // What the figure shows, in one sentence: its description.
          const description = document.createElement('p');
          description.id = name + 'Figure';
          description.hidden = true;
          description.textContent = figure;
          win.canvas.setAttribute('aria-describedby', description.id);
          element.append(description);
        }
        element.append(win.canvas);
      }
      windows.set(number, win);
    },

    control(number, index, text) {
      const win = windows.get(number);
      const state = JSON.parse(text);
      let control = win.controls.get(index);
      if (!control) {
        control = makeControl(win, index, state);
        win.controls.set(index, control);
      }
      const old = control.state;
      control.state = state;
      applyControl(win, index, control, state, old);
    },

    show(number, shown) {
      const element = windows.get(number).element;
      element.hidden = !shown;
      if (shown) remember(element.id);
    },

    // What kv_snapshot took, kept until kavenor.snapshot encodes it: its
    // RGBA bytes copied out of the module's memory.
    snapshot(bytes, w, h, widgets) {
      taken = { image: bytes ? new ImageData(new Uint8ClampedArray(bytes), w, h) : null, widgets };
    },
    snapshotFailed(message) {
      taken = { error: message };
    },

    // The rectangle (x, y, w, h) of the window's picture, `sw` x `sh`, as
    // RGBA bytes (a view of the module's memory, good for this call alone).
    // False when the canvas had another size: it takes the picture's, clear,
    // and waits for the whole picture.
    surface(number, bytes, sw, sh, x, y, w, h) {
      const canvas = windows.get(number).canvas;
      if (canvas.width !== sw || canvas.height !== sh) {
        canvas.width = sw;
        canvas.height = sh;
        if (x !== 0 || y !== 0 || w !== sw || h !== sh) return false;
      }
      canvas.getContext('2d').putImageData(new ImageData(bytes, w, h), x, y);
      return true;
    },

    // The theory: its text in the runs' faces, at the pane's place.
    pane(number, text) {
      const win = windows.get(number);
      const state = JSON.parse(text);
      if (!win.pane) {
        win.pane = document.createElement('div');
        win.pane.className = 'kv-pane';
        win.pane.dataset.name = 'RichEdit';
        win.pane.setAttribute('role', 'document');
        win.pane.setAttribute('aria-label', 'Theory');
        win.pane.tabIndex = 0;
        win.element.append(win.pane);
      }
      const pane = win.pane;
      pane.hidden = state.w <= 0 || state.h <= 0;
      pane.style.left = state.x + 'px';
      pane.style.top = state.y + 'px';
      pane.style.width = state.w + 'px';
      pane.style.height = state.h + 'px';
      pane.style.font = state.font;
      const parts = [];
      let at = 0;
      for (const run of state.runs) {
        if (run.start > at) parts.push(document.createTextNode(state.text.slice(at, run.start)));
        const span = document.createElement('span');
        span.style.font = run.font;
        if (run.underline) span.style.textDecoration = 'underline';
        span.textContent = state.text.slice(run.start, run.start + run.length);
        parts.push(span);
        at = run.start + run.length;
      }
      if (at < state.text.length) parts.push(document.createTextNode(state.text.slice(at)));
      pane.replaceChildren(...parts);
    },

    // The state of a lesson's tools (web/Page.h); the tools menu
    // (kavenor-tools.js) puts its own function here.
    tools() {},

    focus(number, index) {
      const control = windows.get(number).controls.get(index);
      if (!control) return;
      const e = control.element;
      const target = e.matches('label, fieldset') ? e.querySelector('input:checked, input') : e;
      if (target) target.focus({ preventScroll: true });
    },

    help(text) {
      document.getElementById('HelpBoxText').textContent = text.replace(/\r/g, '\n').trim();
      const box = document.getElementById('HelpBox');
      box.returnValue = '';
      box.dataset.asked = 'yes';
      box.showModal();
    },

    askExit(question) {
      document.getElementById('ExitQuestionText').textContent = question;
      const box = document.getElementById('ExitQuestion');
      box.returnValue = '';
      box.dataset.asked = 'yes';
      box.showModal();
    },

    ended() {
      for (const [number, win] of windows) win.element.hidden = true;
      course.hidden = true;
      for (const [id] of timers) this.timerStop(id);
      const ended = document.getElementById('Ended');
      ended.hidden = false;
      document.getElementById('StartAgain').focus();
    },

    // A real timer: first after `firstIn` ms, then every `every` ms.
    timerStart(id, firstIn, every) {
      this.timerStop(id);
      const timer = { timeout: 0, interval: 0 };
      timer.timeout = setTimeout(() => {
        timer.timeout = 0;
        timer.interval = setInterval(() => call('kv_timer', id), every);
        call('kv_timer', id);
      }, firstIn);
      timers.set(id, timer);
    },

    timerStop(id) {
      const timer = timers.get(id);
      if (!timer) return;
      clearTimeout(timer.timeout);
      clearInterval(timer.interval);
      timers.delete(id);
    },

    // The height of a line of a CSS font as the desktop's toolkit has it
    // (its font metrics' height): its ascent and descent together, rounded.
    lineHeight(font) {
      return Math.round(fontHeight(font));
    },

    // The size of text in a CSS font as the desktop's toolkit lays out a
    // label: its widest line, its lines' height, each rounded up. The
    // toolkit adds the letters' advances each cut down to a 64th of a pixel.
    measure(font, text) {
      const line = Math.ceil(fontHeight(font) - 1e-6);
      measurer.font = font;
      let width = 0;
      let height = 0;
      for (const part of text.split('\n')) {
        let advance = 0;
        for (const letter of part) advance += Math.floor(measurer.measureText(letter).width * 64 + 1e-6);
        width = Math.max(width, Math.ceil(advance / 64));
        height += line;
      }
      return [width, height];
    },
  };

  // The module's functions for the page's other scripts (the lesson tools):
  // call('kv_pause', 10, 1); nothing before the course has started.
  globalThis.kavenorPage.call = call;

  // Each showing of a dialog is answered to the course once, when it closes:
  // by its buttons, Escape, or closeDialogs below.
  const helpBox = document.getElementById('HelpBox');
  const exitQuestion = document.getElementById('ExitQuestion');
  const answer = (box) => {
    if (box.open || !box.dataset.asked) return;
    delete box.dataset.asked;
    if (box === helpBox) call('kv_help_closed');
    else call('kv_exit_answered', box.returnValue === 'yes' ? 1 : 0);
  };
  for (const box of [helpBox, exitQuestion]) {
    box.addEventListener('close', () => answer(box));
    // The underlined letter of a button answers, with Alt or without, as on
    // the desktop's boxes.
    box.addEventListener('keydown', (event) => {
      if (event.ctrlKey || event.metaKey || event.key.length !== 1) return;
      const chosen = [...box.querySelectorAll('button')]
        .find((b) => b.textContent.trim()[0].toLowerCase() === event.key.toLowerCase());
      if (!chosen) return;
      event.preventDefault();
      chosen.click();
    });
  }
  // The dialogs closed at once, as No and OK would: the browser's Back or
  // Forward leaves the menu they belong to.
  function closeDialogs() {
    for (const box of [helpBox, exitQuestion]) {
      if (!box.open) continue;
      box.close(box === helpBox ? 'ok' : 'no');
      answer(box);
    }
  }
  document.getElementById('StartAgain').addEventListener('click', () => {
    location.replace(location.pathname + location.search);
  });

  // The page's history: every window shown is an entry ({ kavenor: its
  // name }, the address #FH31 for a lesson), so that the browser's Back and
  // Forward go between the menu and the lessons. Following an entry, the page
  // does what a person would: Menu in the lesson shown, then the lesson's
  // button on the menu.
  let following = false;

  const lessonNamed = (name) => {
    const element = /^FH\d\d$/.test(name) && document.getElementById(name);
    return element && element.classList.contains('kv-window') ? element : null;
  };

  // The window the address names: its entry's, else its #FH.., else the
  // menu where it names none; null for a name that is no window.
  function addressed() {
    if (history.state && typeof history.state.kavenor === 'string') return history.state.kavenor;
    if (!location.hash) return MENU;
    return lessonNamed(location.hash.slice(1)) ? location.hash.slice(1) : null;
  }

  function remember(name) {
    if (following || !wasm) return;
    if (history.state && history.state.kavenor === name) return;
    const url = name === MENU ? location.pathname + location.search : '#' + name;
    if (addressed() === name) history.replaceState({ kavenor: name }, '', url);
    else history.pushState({ kavenor: name }, '', url);
  }

  function openFromMenu(name) {
    const menu = windows.get(0).element;
    if (menu.hidden) return;
    menu.querySelector(`[data-name="ButtonLesson${lessonNamed(name).dataset.window}"]`).click();
  }

  function follow() {
    const target = addressed();
    const shown = globalThis.kavenor.shown();
    if (!wasm || !target || !shown || target === shown) return;
    closeDialogs();
    following = true;
    try {
      if (shown !== MENU) lessonNamed(shown).querySelector('[data-name="ReturnButton"]').click();
      if (target !== MENU) openFromMenu(target);
    } finally {
      following = false;
    }
    // An address typed in: its entry remembers the window it showed.
    if (!history.state && globalThis.kavenor.shown() === target) {
      history.replaceState({ kavenor: target }, '');
    }
  }
  window.addEventListener('popstate', follow);
  window.addEventListener('hashchange', follow);

  // F1 opens the help on the menu, as the desktop's help key does: the help
  // glyph takes no focus.
  document.addEventListener('keydown', (event) => {
    if (event.key !== 'F1' || globalThis.kavenor.shown() !== MENU) return;
    if (document.querySelector('dialog[open]')) return;
    event.preventDefault();
    windows.get(0).element.querySelector('[data-name="SpeedButtonHelp"]').click();
  });

  // Tab and Shift+Tab go round the shown window's controls, as they go round
  // a desktop window: from the last to the first and back, never out of it.
  // An option box is one stop, at its chosen item.
  function stops(win) {
    return [...win.querySelectorAll('button, input, [tabindex="0"]')].filter((e) => {
      if (e.tabIndex < 0 || e.disabled || e.closest('[hidden], .kv-hidden, fieldset:disabled')) return false;
      if (e.type === 'radio') {
        const group = [...win.querySelectorAll(`input[type="radio"][name="${e.name}"]`)];
        const chosen = group.find((r) => r.checked);
        return chosen ? e === chosen : e === group[0];
      }
      return e.getClientRects().length > 0;
    });
  }
  document.addEventListener('keydown', (event) => {
    if (event.key !== 'Tab' || event.ctrlKey || event.altKey || event.metaKey) return;
    if (document.querySelector('dialog[open]')) return;
    const shown = globalThis.kavenor.shown();
    if (!shown) return;
    const chain = stops(document.getElementById(shown));
    if (chain.length === 0) return;
    const at = chain.indexOf(document.activeElement);
    const next = at < 0 ? (event.shiftKey ? chain.length - 1 : 0)
      : (at + (event.shiftKey ? chain.length - 1 : 1)) % chain.length;
    event.preventDefault();
    chain[next].focus();
  });

  // The window at the largest scale that fits the viewport: whole scales
  // from 1 up, so that the figures' pixels are enlarged whole; below 1 (a
  // phone) whatever fits.
  // The room is the layout's viewport, less the scroll bars a larger scale
  // needed for a moment: as they go, its size changes and the window is
  // fitted again. A phone's browser zooming (out, as it does when a window
  // wider than the phone is shown before this fits it, at a turn of the
  // phone; in, by the person's fingers) leaves it as it is.
  function fit() {
    const root = document.documentElement;
    const room = Math.min(root.clientWidth / (WIDTH + 2 * FRAME),
                          root.clientHeight / (HEIGHT + 2 * FRAME));
    const scale = room >= 1 ? Math.floor(room) : Math.max(0.1, Math.floor(room * 1000) / 1000);
    root.style.setProperty('--kv-scale', String(scale));
  }
  new ResizeObserver(fit).observe(document.documentElement);
  // A page brought back from the browser's cache of pages left may come back
  // to another viewport, and a zoom changes no box: fitted again too.
  window.addEventListener('pageshow', fit);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', fit);
  window.addEventListener('resize', fit);
  fit();

  // ?seed=N seeds the random arrangements, as --seed does on the desktop: an
  // unsigned decimal number of at most 64 bits, seeded before the course is
  // made. Anything else (empty, not a plain number, too large, given twice)
  // is refused: the page says so in its notice, and the arrangements stay
  // unseeded, as with an address without a seed; kavenor.seed then says null.
  const plainSeed = (text) => /^[0-9]{1,20}$/.test(text) && BigInt(text) < (1n << 64n);
  function seed(module) {
    const given = new URLSearchParams(location.search).getAll('seed');
    if (given.length === 0) return null;
    if (given.length !== 1 || !plainSeed(given[0])) {
      const notice = document.getElementById('Notice');
      notice.textContent = `The seed takes one unsigned decimal number, not '${given.join("', '")}': `
        + 'the arrangements are not seeded.';
      notice.hidden = false;
      return null;
    }
    const value = BigInt(given[0]);
    module._kv_seed(Number(value >> 32n), Number(value & 0xffffffffn));
    return value.toString();
  }

  // The faces measured for the labels must be there before the course makes
  // its windows; the sign face is fetched only where a sign needs it.
  const faces = Promise.allSettled([...document.fonts]
    .filter((face) => !face.family.includes('Kavenor Signs'))
    .map((face) => face.load()));

  let seeded = null;
  const ready = Promise.all([KavenorModule(), faces]).then(([module]) => {
    seeded = seed(module);
    performance.mark('kavenor-module-ready');  // make bench: loaded, compiled, the faces in
    following = true;
    try {
      module._kv_start();
    } finally {
      following = false;
    }
    wasm = module;
    performance.mark('kavenor-menu-shown');  // make bench: the course made, the menu shown
    // The first entry is the menu; a lesson named in the address (#FH31) is
    // opened from it as a person opens it, an entry after it.
    const linked = addressed();
    const lesson = linked && linked !== MENU;
    history.replaceState({ kavenor: MENU }, '', lesson ? location.pathname + location.search : null);
    if (lesson) openFromMenu(linked);
  });
  ready.catch((error) => {
    const message = document.getElementById('LoadError');
    message.textContent = 'The course could not start: ' + error;
    message.hidden = false;
  });

  // Served over http(s), the course keeps itself for use without the server
  // (kavenor-sw.js), once it has started; opened from disk it has nothing to
  // keep. Where the browser will not keep it, the course simply goes on
  // needing its server.
  if ('serviceWorker' in navigator && /^https?:$/.test(location.protocol)) {
    ready.then(() => navigator.serviceWorker.register('kavenor-sw.js')).catch(() => {});
  }

  // A text as UTF-8 in the module's memory, for one call; freed after it.
  function withText(text, use) {
    const size = wasm.lengthBytesUTF8(text) + 1;
    const at = wasm._malloc(size);
    try {
      wasm.stringToUTF8(text, at, size);
      return use(at);
    } finally {
      wasm._free(at);
    }
  }

  // A window (the menu or a lesson) after `steps` (a text as the snapshot
  // tool's --steps takes it) in a fresh course seeded with `seed` (1 unless
  // given; a number, BigInt or decimal text), made beside the course shown
  // and never shown itself: { png, widgets } with `png` a data URL of the
  // window's client area, its pictures where the window shows them,
  // transparent elsewhere, and `widgets` the text the snapshot tool's
  // --widgets writes (JSON: each control's class, place, text and state).
  // A bad window or step rejects with the step's complaint.
  async function snapshot({ window: name, seed: given = 1, steps = '' } = {}) {
    await ready;
    const text = typeof given === 'string' ? given : String(given);
    if (typeof name !== 'string') throw new Error('the window is named by a text');
    if (typeof steps !== 'string') throw new Error('the steps are one text, as --steps takes them');
    if (!['string', 'number', 'bigint'].includes(typeof given) || !plainSeed(text))
      throw new Error('the seed takes an unsigned decimal number, not ' + text);
    const value = BigInt(text);
    taken = null;
    withText(name, (nameAt) => withText(steps, (stepsAt) =>
      wasm._kv_snapshot(nameAt, Number(value >> 32n), Number(value & 0xffffffffn), stepsAt)));
    const result = taken;
    taken = null;
    if (!result) throw new Error('the course gave no picture');
    if (result.error !== undefined) throw new Error(result.error);
    const canvas = document.createElement('canvas');
    canvas.width = WIDTH;
    canvas.height = HEIGHT;
    if (result.image) canvas.getContext('2d').putImageData(result.image, 0, 0);
    return { png: canvas.toDataURL('image/png'), widgets: result.widgets };
  }

  globalThis.kavenor = {
    ready,
    snapshot,
    // The seed of the random arrangements (?seed=N), or null.
    get seed() { return seeded; },
    // The name of the window shown, or '' when none is.
    shown() {
      const shown = course.querySelector('.kv-window:not([hidden])');
      return shown ? shown.id : '';
    },
    // For make bench: `n` ticks of the lesson shown at once, each as its
    // timer delivers it (the model step, the drawing, the canvas updated):
    // { ms } they took, { ms: null } when no lesson is shown or its timer
    // rests.
    benchTicks(n) {
      const shown = course.querySelector('.kv-window:not([hidden])');
      const number = shown ? Number(shown.dataset.window) : 0;
      if (!wasm || number < 1) return { ms: null };
      const start = performance.now();
      const running = wasm._kv_bench_ticks(number, n);
      const ms = performance.now() - start;
      return { ms: running ? ms : null };
    },
  };
})();
