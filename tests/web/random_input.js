// The random input of random_input_test.py, run inside the page: a seeded
// generator picks each event, the event is dispatched here as the browser
// would deliver it (or handed back to the test to send as real input through
// the browser), and after each one the page must show exactly one window and
// have reported no error.
//
//   __kvRandom.run(state, count) -> Promise of
//     { state, done }                   count events run, all well
//     { state, need: event }            the test sends `event` as real input,
//                                       then calls __kvRandom.check
//     { state, failure: text }          the check after the last event failed
// `state` ({ rng, n, log, real }) is kept by the test between calls: the page
// may be loaded again (Start again) in between.
'use strict';

(() => {
  if (globalThis.__kvRandom) return;

  // What the page reported since the last check: script errors, refused
  // promises, console errors and warnings, refused content.
  const reported = [];
  addEventListener('error', (e) => reported.push('page error: ' + (e.message || e.type)));
  addEventListener('unhandledrejection', (e) => reported.push('refused promise: ' + e.reason));
  document.addEventListener('securitypolicyviolation', (e) => reported.push('refused: ' + e.violatedDirective));
  for (const level of ['error', 'warn']) {
    const original = console[level].bind(console);
    console[level] = (...args) => {
      reported.push(`console.${level}: ${args.map(String).join(' ')}`);
      original(...args);
    };
  }

  const KEYS = ['Tab', 'Shift+Tab', 'Space', 'Enter', 'ArrowUp', 'ArrowDown', 'ArrowLeft',
                'ArrowRight', 'Escape', 'F1', 'letter', 'Shift+F10', 'ContextMenu'];
  const LETTERS = 'yyynnnoooabcdefghijklmpqrstuvwxz';
  const SIZES = [[1024, 768, 1, false], [1366, 768, 1, false], [1920, 1080, 1, false],
                 [2560, 1440, 2, false], [800, 600, 1, false], [760, 539, 1, false],
                 [360, 640, 3, true], [390, 844, 3, true], [412, 915, 2.625, true],
                 [844, 390, 3, true], [768, 1024, 2, true], [200, 150, 1, false]];

  // mulberry32: small, and the same draws in every run of a seed.
  function next(state) {
    state.rng = (state.rng + 0x6D2B79F5) >>> 0;
    let t = state.rng;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  }
  const below = (state, n) => Math.floor(next(state) * n);
  const pick = (state, list) => list[below(state, list.length)];

  const openDialog = () => document.querySelector('dialog[open]');
  const ended = () => !document.getElementById('Ended').hidden;
  const shownWindow = () => document.getElementById(kavenor.shown() || '\u0000') || null;
  const visible = (e) => e.getClientRects().length > 0 && e.checkVisibility({ visibilityProperty: true });
  const tools = () => document.getElementById('LessonTools');
  const nameOf = (e) => {
    if (!e) return '(nothing)';
    const named = e.closest('[data-name], [id]');
    return named ? (named.dataset.name || '#' + named.id) : e.tagName.toLowerCase();
  };
  const centre = (e) => {
    const r = e.getBoundingClientRect();
    const root = document.documentElement;
    return [Math.max(0, Math.min(root.clientWidth - 1, Math.round(r.left + r.width / 2))),
            Math.max(0, Math.min(root.clientHeight - 1, Math.round(r.top + r.height / 2)))];
  };
  const yieldOnce = () => new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => resolve();
    channel.port2.postMessage(0);
  });
  const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

  // The page as a person finds it: the places one can press.
  function targets() {
    const dialog = openDialog();
    if (dialog) return [...dialog.querySelectorAll('button')];
    if (ended()) return [document.getElementById('StartAgain')];
    const win = shownWindow();
    if (!win) return [];
    const found = [...win.querySelectorAll('[data-name]')].filter(visible);
    const menu = tools();
    if (menu && visible(menu)) found.push(...menu.querySelectorAll('[role="menuitem"]'));
    return found;
  }

  // Why the window shown does not fit the viewport, or null.
  function fits() {
    const win = shownWindow();
    if (!win || ended()) return null;
    const r = win.getBoundingClientRect();
    const root = document.documentElement;
    if (r.left >= -1 && r.top >= -1 && r.right <= root.clientWidth + 1 && r.bottom <= root.clientHeight + 1)
      return null;
    return `${win.id} (${Math.round(r.left)},${Math.round(r.top)} to ${Math.round(r.right)},`
      + `${Math.round(r.bottom)}) does not fit the viewport of ${root.clientWidth}x${root.clientHeight}`
      + ` (inner ${innerWidth}x${innerHeight}, zoom ${visualViewport.scale},`
      + ` scale ${root.style.getPropertyValue('--kv-scale')})`;
  }

  function check() {
    const problems = reported.splice(0);
    const windows = [...document.querySelectorAll('.kv-window')].filter(visible).map((w) => w.id);
    const shown = kavenor.shown();
    if (ended()) {
      if (shown !== '' || windows.length) problems.push(`the course has ended, yet ${shown || windows} is shown`);
    } else {
      if (!shown) problems.push('no window is shown');
      else if (windows.length !== 1 || windows[0] !== shown)
        problems.push(`kavenor.shown() is ${shown}, the windows visible are [${windows}]`);
      const misfit = fits();
      if (misfit) problems.push(misfit);
      const dialog = openDialog();
      if (dialog && shown !== 'FMainKavenor')
        problems.push(`${dialog.id} is open over ${shown}`);
      const entry = history.state && history.state.kavenor;
      if (!dialog && shown && entry && entry !== shown)
        problems.push(`the history's entry names ${entry}, ${shown} is shown`);
    }
    return problems.length ? problems.join('; ') : null;
  }

  // One event, chosen with the generator: { kind, what, ... } with what a
  // person did in words; `x`, `y` in the viewport where it has a place.
  function choose(state) {
    const dialog = openDialog();
    const kinds = [['control', 30], ['point', 15], ['key', 25], ['long', 4], ['back', 5],
                   ['forward', 4], ['resize', 2], ['answer', dialog ? 25 : 0],
                   ['tools', tools() ? 5 : 0]];
    let roll = next(state) * kinds.reduce((sum, [, w]) => sum + w, 0);
    let kind = kinds[0][0];
    for (const [k, w] of kinds) {
      if (roll < w) { kind = k; break; }
      roll -= w;
    }
    const win = shownWindow();
    const area = (dialog || win || document.getElementById('Ended')).getBoundingClientRect();
    // Within the viewport too: a person touches only what is on the screen.
    const root = document.documentElement;
    const clamp = (v, most) => Math.max(0, Math.min(most - 1, v));
    const point = () => [clamp(Math.round(area.left + next(state) * area.width), root.clientWidth),
                         clamp(Math.round(area.top + next(state) * area.height), root.clientHeight)];
    switch (kind) {
      case 'control': {
        const list = targets();
        if (!list.length) return { kind: 'none', what: 'nothing to press' };
        const element = pick(state, list);
        let item = null;
        if (element.matches('fieldset')) {
          const items = [...element.querySelectorAll('input[type="radio"]')];
          if (items.length) item = pick(state, items);
        }
        const value = element.matches('input[type="range"]')
          ? Number(element.min) + below(state, Number(element.max) - Number(element.min) + 1) : null;
        const [x, y] = centre(item || element);
        return { kind, element: item || element, value, x, y,
                 what: `press ${nameOf(item || element)}${value === null ? '' : ' to ' + value}` };
      }
      case 'point':
      case 'long': {
        const [x, y] = point();
        return { kind, x, y, what: `${kind === 'long' ? 'long press' : 'click'} at ${x},${y} on ${nameOf(document.elementFromPoint(x, y))}` };
      }
      case 'key': {
        let key = pick(state, KEYS);
        if (key === 'letter') key = LETTERS[below(state, LETTERS.length)];
        if (key.length === 1 && next(state) < 0.3) key = 'Alt+' + key;
        return { kind, key, what: `key ${key} on ${nameOf(document.activeElement)}` };
      }
      case 'back':
      case 'forward': {
        const able = kind === 'back' ? navigation.canGoBack : navigation.canGoForward;
        if (!able) return { kind: 'none', what: `${kind}: nothing there` };
        const entry = navigation.entries()[navigation.currentEntry.index + (kind === 'back' ? -1 : 1)];
        return { kind, same: entry.sameDocument, what: `${kind} to ${new URL(entry.url).hash || 'the menu'}` };
      }
      case 'resize': {
        const [width, height, scale, mobile] = pick(state, SIZES);
        return { kind, width, height, scale, mobile, what: `viewport ${width}x${height}` };
      }
      case 'answer': {
        const buttons = [...dialog.querySelectorAll('button')];
        const choice = below(state, buttons.length + 1);
        const button = buttons[choice];  // past the last: Escape
        const [x, y] = button ? centre(button) : [0, 0];
        return { kind, button, escape: !button, x, y, what: `answer ${dialog.id} with ${button ? button.dataset.name : 'Escape'}` };
      }
      case 'tools': {
        const [x, y] = win ? centre(win) : [0, 0];
        return { kind, x, y, choice: next(state), what: 'an entry of the lesson tools' };
      }
      default:
        return { kind: 'none', what: 'nothing' };
    }
  }

  function keyEvent(target, type, key, shift, alt) {
    const code = key === ' ' ? 'Space' : key.length === 1 ? 'Key' + key.toUpperCase() : key;
    return target.dispatchEvent(new KeyboardEvent(type, {
      key, code, shiftKey: shift, altKey: alt, bubbles: true, cancelable: true, composed: true }));
  }

  function contextMenuAt(target, x, y) {
    target.dispatchEvent(new MouseEvent('contextmenu', {
      clientX: x, clientY: y, button: 2, bubbles: true, cancelable: true, composed: true }));
  }

  // A key as the browser delivers it: the key's events to the focused
  // element, then what the browser itself does with it, where the page let
  // it (its default action).
  function pressKey(name) {
    const shift = name.startsWith('Shift+');
    const alt = name.startsWith('Alt+');
    const key = name.replace(/^(Shift|Alt)\+/, '').replace('Space', ' ');
    const target = document.activeElement || document.body;
    const free = keyEvent(target, 'keydown', key, shift, alt);
    const dialog = openDialog();
    if (free) {
      const radio = target.matches('input[type="radio"]');
      const range = target.matches('input[type="range"]');
      if (key === 'Escape' && dialog) {
        if (dialog.dispatchEvent(new Event('cancel', { cancelable: true }))) dialog.close();
      } else if (key === 'Tab' && dialog) {
        const buttons = [...dialog.querySelectorAll('button')];
        const at = buttons.indexOf(target);
        buttons[(at + (shift ? buttons.length - 1 : 1)) % buttons.length].focus();
      } else if ((key === ' ' || key === 'Enter') && target.matches('button:not(:disabled)')) {
        target.click();
      } else if (key === ' ' && target.matches('input[type="checkbox"]:not(:disabled)')) {
        target.click();
      } else if (key === ' ' && radio && !target.checked) {
        target.click();
      } else if (key.startsWith('Arrow') && radio && !target.disabled) {
        const group = [...document.querySelectorAll(`input[type="radio"][name="${target.name}"]`)];
        const step = key === 'ArrowDown' || key === 'ArrowRight' ? 1 : group.length - 1;
        const to = group[(group.indexOf(target) + step) % group.length];
        to.focus();
        to.click();
      } else if (key.startsWith('Arrow') && range && !target.disabled) {
        if (key === 'ArrowUp' || key === 'ArrowRight') target.stepUp(); else target.stepDown();
        target.dispatchEvent(new Event('input', { bubbles: true }));
        target.dispatchEvent(new Event('change', { bubbles: true }));
      } else if ((key === 'F10' && shift) || key === 'ContextMenu') {
        const [x, y] = centre(target);
        contextMenuAt(target, x, y);
      }
    }
    keyEvent(document.activeElement || document.body, 'keyup', key, shift, alt);
  }

  async function traverse(kind) {
    const moved = new Promise((resolve) => {
      navigation.addEventListener('currententrychange', resolve, { once: true });
      setTimeout(resolve, 500);
    });
    if (kind === 'back') history.back(); else history.forward();
    await moved;
    await yieldOnce();
  }

  // The event dispatched here, as the browser would deliver it.
  async function dispatch(event) {
    switch (event.kind) {
      case 'control': {
        const e = event.element;
        if (event.value !== null) {
          e.value = event.value;
          e.dispatchEvent(new Event('input', { bubbles: true }));
          e.dispatchEvent(new Event('change', { bubbles: true }));
        } else {
          e.click();
        }
        break;
      }
      case 'point': {
        const hit = document.elementFromPoint(event.x, event.y);
        const dialog = openDialog();
        // Outside an open dialog the page is inert.
        if (hit && (!dialog || dialog.contains(hit))) hit.click();
        break;
      }
      case 'long': {
        const hit = document.elementFromPoint(event.x, event.y);
        if (!hit) break;
        const init = { clientX: event.x, clientY: event.y, pointerType: 'touch', isPrimary: true,
                       bubbles: true, cancelable: true, composed: true };
        hit.dispatchEvent(new PointerEvent('pointerdown', init));
        await sleep(0);
        if (!openDialog() || openDialog().contains(hit)) contextMenuAt(hit, event.x, event.y);
        hit.dispatchEvent(new PointerEvent('pointerup', init));
        break;
      }
      case 'key':
        pressKey(event.key);
        break;
      case 'back':
      case 'forward':
        await traverse(event.kind);
        break;
      case 'answer':
        if (event.button) event.button.click();
        else pressKey('Escape');
        break;
      case 'tools': {
        const menu = tools();
        if (!menu) break;
        const win = shownWindow();
        if (!visible(menu) && win && !openDialog()) contextMenuAt(win, event.x, event.y);
        await yieldOnce();
        const items = [...menu.querySelectorAll('[role="menuitem"]')]
          .filter((e) => visible(e) && e.getAttribute('aria-disabled') !== 'true');
        if (items.length) {
          const item = items[Math.floor(event.choice * items.length)];
          event.what += ': ' + item.dataset.name;
          item.click();
        }
        break;
      }
      default: break;
    }
  }

  // What the test needs of an event it sends itself (no elements).
  const plain = (event) => {
    const { element, button, ...rest } = event;
    return rest;
  };

  async function run(state, count) {
    for (let i = 0; i < count; ++i) {
      const event = choose(state);
      const n = ++state.n;
      state.log.push(`${n}: ${event.what}`);
      if (state.log.length > 30) state.log.shift();
      // Real input through the browser: a share of the events, every change
      // of the viewport, and whatever leaves the document (the page is
      // loaded again, and this driver with it).
      const again = document.getElementById('StartAgain');
      const leaves = (event.kind === 'control' && event.element === again)
        || ((event.kind === 'point' || event.kind === 'long') && document.elementFromPoint(event.x, event.y) === again)
        || (event.kind === 'key' && document.activeElement === again && /^(Space|Enter)$/.test(event.key))
        || ((event.kind === 'back' || event.kind === 'forward') && !event.same);
      const real = ['control', 'point', 'key', 'long', 'back', 'forward', 'answer'].includes(event.kind)
        && next(state) < state.real;
      if (leaves || real || event.kind === 'resize')
        return { state, need: { ...plain(event), leaves } };
      const began = performance.now();
      await dispatch(event);
      // Now and then the timers' time.
      if (n % 64 === 0) await sleep(16); else await yieldOnce();
      const failure = check();
      const took = performance.now() - began;
      if (took > 100) state.log[state.log.length - 1] += ` (${Math.round(took)} ms)`;
      if (failure) return { state, failure };
    }
    return { state, done: true };
  }

  // Lets the timers and a traversal the test started take their turn first.
  async function settle() {
    await sleep(0);
    // A change of the viewport is fitted to as the next frame is laid out
    // (after its animation callbacks): the one after it shows the fit.
    const frame = () => Promise.race([new Promise((resolve) => requestAnimationFrame(resolve)), sleep(1000)]);
    await frame();
    await frame();
    // The browser lays the page out again when it draws it next.
    for (let i = 0; i < 40 && fits(); ++i) await sleep(50);
    await yieldOnce();
    return check();
  }

  globalThis.__kvRandom = { run, check, settle };
})();
