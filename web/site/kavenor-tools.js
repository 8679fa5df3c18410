// The lesson tools of the page: what a teacher or a student reaches for in
// every lesson window (hold the animation, go on a tick at a time, start the
// lesson again, take its picture and its theory away, print it). A context
// menu on the lesson window (right click, a long press, Shift+F10, the
// ContextMenu key) and shortcuts shown beside each entry. The course decides
// whether a tool applies (kv_tools tells); the page only shows it and passes
// the choice on (kv_pause, kv_step, kv_restart).
'use strict';

(() => {
  const page = globalThis.kavenorPage;
  const course = document.getElementById('course');
  const LONG_PRESS = 500;  // ms a touch is held still for the menu
  const SLOP = 10;         // px a held touch may wander
  const PRINT_SCALE = 4;   // the printed picture's pixels, each 4 x 4
  const MM = 96 / 25.4;    // CSS pixels in a millimetre

  // The entries, in the desktop's order; `keys` as shown, `aria` as
  // aria-keyshortcuts names them. null: a separator.
  const ENTRIES = [
    { name: 'Pause', text: 'Pause', keys: 'Alt+P', aria: 'Alt+P' },
    { name: 'Step', text: 'Step', keys: 'Alt+N', aria: 'Alt+N' },
    { name: 'Restart', text: 'Restart', keys: 'Alt+R', aria: 'Alt+R' },
    null,
    { name: 'CopyPicture', text: 'Copy picture', keys: 'Alt+C', aria: 'Alt+C' },
    { name: 'SavePicture', text: 'Save picture', keys: 'Ctrl+S', aria: 'Control+S Meta+S' },
    { name: 'CopyTheory', text: 'Copy theory', keys: 'Alt+Shift+C', aria: 'Alt+Shift+C' },
    null,
    { name: 'Print', text: 'Print...', keys: 'Ctrl+P', aria: 'Control+P Meta+P' },
  ];

  const states = new Map();  // window number -> { pausable, paused, picture }
  let menu = null;           // the menu element, made at the first opening
  let opened = null;         // { number, returnTo, at } while the menu is open
  let message = null;        // the page's message of a tool that failed
  let messageTimer = 0;
  let printPage = null;
  let printTitle = null;     // the page's title while the lesson's is lent for print

  // The lesson shown: its window element and number, or null.
  function shownLesson() {
    if (course.hidden) return null;
    const element = course.querySelector('.kv-window:not([hidden])');
    const number = element ? Number(element.dataset.window) : 0;
    return number > 0 ? { element, number } : null;
  }

  function lessonElement(number) {
    return course.querySelector(`.kv-window[data-window="${number}"]`);
  }

  // The tools' state of a lesson, asked of the course now.
  let asking = false;
  function state(number) {
    asking = true;
    try {
      page.call('kv_tools', number);
    } finally {
      asking = false;
    }
    return known(number);
  }
  const known = (number) => states.get(number) || { pausable: false, paused: false, picture: null };

  // The course tells the state when it asked, and when it changed (held or
  // let go, the first picture): an open menu follows it.
  page.tools = (number, text) => {
    states.set(number, JSON.parse(text));
    if (!asking && opened && opened.number === number) update(known(number));
  };

  // The tools ------------------------------------------------------------

  // The picture as the window shows it (where a figure was copied so far),
  // at the window's size, on the window's background: a canvas, or null
  // before the first drawing.
  function picture(number, scale = 1) {
    const s = state(number);
    const element = lessonElement(number);
    const source = element && element.querySelector(':scope > canvas');
    if (!s.picture || !source) return null;
    const [x, y, w, h] = s.picture;
    const canvas = document.createElement('canvas');
    canvas.width = w * scale;
    canvas.height = h * scale;
    const context = canvas.getContext('2d');
    context.imageSmoothingEnabled = false;
    context.fillStyle = getComputedStyle(element).backgroundColor;
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.drawImage(source, x, y, w, h, 0, 0, canvas.width, canvas.height);
    return canvas;
  }

  const pngOf = (canvas) => new Promise((resolve, reject) => {
    canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('no PNG was made'))),
                  'image/png');
  });

  function caption(number) {
    return lessonElement(number).getAttribute('aria-label') || 'Kavenor';
  }

  function pane(number) {
    return lessonElement(number).querySelector('.kv-pane');
  }

  function tell(text) {
    if (!message) {
      message = document.createElement('p');
      message.id = 'ToolMessage';
      message.setAttribute('role', 'alert');
      message.hidden = true;
      message.addEventListener('click', () => { message.hidden = true; });
      document.querySelector('main').append(message);
    }
    message.textContent = text;
    message.hidden = false;
    clearTimeout(messageTimer);
    messageTimer = setTimeout(() => { message.hidden = true; }, 8000);
  }

  const reason = (error) => (error && error.message ? error.message : String(error));

  async function copyPicture(number) {
    const canvas = picture(number);
    if (!canvas) return;
    try {
      if (!navigator.clipboard || !globalThis.ClipboardItem)
        throw new Error('this browser gives pages no clipboard for pictures');
      // The PNG is made while the browser holds the clipboard for the page.
      await navigator.clipboard.write([new ClipboardItem({ 'image/png': pngOf(canvas) })]);
    } catch (error) {
      tell(`The picture could not be copied: ${reason(error)}.`);
    }
  }

  async function savePicture(number) {
    const canvas = picture(number);
    if (!canvas) return;
    try {
      const url = URL.createObjectURL(await pngOf(canvas));
      const link = document.createElement('a');
      link.href = url;
      link.download = caption(number) + '.png';
      document.body.append(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(url), 60000);
    } catch (error) {
      tell(`The picture could not be saved: ${reason(error)}.`);
    }
  }

  // The theory as it stands: its plain text, and HTML with its faces.
  function theory(number) {
    const source = pane(number);
    if (!source) return { text: '', html: '' };
    const copy = document.createElement('div');
    copy.style.font = source.style.font;
    copy.style.whiteSpace = 'pre-wrap';
    for (const node of source.childNodes) copy.append(node.cloneNode(true));
    return { text: source.textContent, html: copy.outerHTML };
  }

  // Both kinds go through the copy the browser does for a person (the
  // clipboard's write would rebuild the HTML inside the page, against its
  // Content-Security-Policy); where that is refused, the plain text alone.
  async function copyTheory(number) {
    const { text, html } = theory(number);
    let put = false;
    const give = (event) => {
      event.clipboardData.setData('text/plain', text);
      event.clipboardData.setData('text/html', html);
      event.preventDefault();
      event.stopImmediatePropagation();
      put = true;
    };
    document.addEventListener('copy', give, true);
    try {
      document.execCommand('copy');
    } catch (error) {
      // refused: the plain text below
    } finally {
      document.removeEventListener('copy', give, true);
    }
    if (put) return;
    try {
      if (!navigator.clipboard) throw new Error('this browser gives pages no clipboard');
      await navigator.clipboard.writeText(text);
    } catch (error) {
      tell(`The theory could not be copied: ${reason(error)}.`);
    }
  }

  // The lesson's page for the printer: its number and title, its picture
  // enlarged pixel for pixel, its theory as text, set smaller where the
  // page would not hold it (the printable part of an A4 or Letter page with
  // margins of 15 mm). The print style sheet shows only this.
  function preparePrint() {
    const lesson = shownLesson();
    clearPrint();
    if (!lesson) return;
    const { number } = lesson;
    if (!printPage) {
      printPage = document.createElement('article');
      printPage.id = 'PrintPage';
      document.body.append(printPage);
    }
    const heading = document.createElement('p');
    heading.className = 'kv-print-number';
    heading.textContent = `Lesson ${number}`;
    const title = document.createElement('h1');
    title.textContent = caption(number);
    printPage.replaceChildren(heading, title);
    const canvas = picture(number, PRINT_SCALE);
    if (canvas) {
      const image = document.createElement('img');
      image.src = canvas.toDataURL('image/png');
      image.alt = caption(number);
      // Its own size where it fits, as the desktop prints it: across the
      // page at most, and half its height at most.
      const w = canvas.width / PRINT_SCALE;
      const h = canvas.height / PRINT_SCALE;
      const fit = Math.min(1, (180 * MM) / w, (124 * MM) / h);
      image.style.width = w * fit + 'px';
      image.style.height = h * fit + 'px';
      printPage.append(image);
    }
    const source = pane(number);
    if (source && source.textContent) {
      const text = document.createElement('div');
      text.className = 'kv-print-theory';
      text.style.font = source.style.font;
      for (const node of source.childNodes) text.append(node.cloneNode(true));
      printPage.append(text);
      fitPrint(text);
    }
    document.documentElement.classList.add('kv-printing');
    // The printed document's name (and a PDF's file name) is the lesson's.
    printTitle = document.title;
    document.title = caption(number);
  }

  function fitPrint(text) {
    const width = 180 * MM;
    const height = 249 * MM;
    printPage.classList.add('kv-measuring');
    printPage.style.width = width + 'px';
    try {
      // A quarter larger than in the pane, as the desktop prints it.
      const zoom = 1.25;
      text.style.zoom = zoom;
      const top = text.getBoundingClientRect().top - printPage.getBoundingClientRect().top;
      const used = text.getBoundingClientRect().height;
      const room = height - top;
      if (used > room && room > 0) text.style.zoom = Math.max(0.4, (zoom * room) / used);
    } finally {
      printPage.classList.remove('kv-measuring');
      printPage.style.width = '';
    }
  }

  function clearPrint() {
    if (printTitle !== null) document.title = printTitle;
    printTitle = null;
    document.documentElement.classList.remove('kv-printing');
    if (printPage) printPage.replaceChildren();
  }

  // The browser's own print (its menu, Ctrl+P where the page does not take
  // it) prints the lesson's page too.
  let printing = false;
  window.addEventListener('beforeprint', () => { if (!printing) preparePrint(); });
  window.addEventListener('afterprint', clearPrint);

  function print() {
    preparePrint();
    printing = true;
    try {
      window.print();
    } finally {
      printing = false;
    }
  }

  // What an entry does in lesson `number`, if the lesson is still shown and
  // the entry applies.
  function run(name, number) {
    const lesson = shownLesson();
    if (!lesson || lesson.number !== number || !enabled(name, state(number))) return;
    switch (name) {
      case 'Pause': page.call('kv_pause', number, state(number).paused ? 0 : 1); break;
      case 'Step': page.call('kv_step', number); break;
      case 'Restart': page.call('kv_restart', number); break;
      case 'CopyPicture': copyPicture(number); break;
      case 'SavePicture': savePicture(number); break;
      case 'CopyTheory': copyTheory(number); break;
      case 'Print': print(); break;
      default: break;
    }
  }

  function enabled(name, s) {
    switch (name) {
      case 'Pause': return s.pausable;
      case 'Step': return s.paused;
      case 'CopyPicture':
      case 'SavePicture': return Boolean(s.picture);
      default: return true;
    }
  }

  // The menu ---------------------------------------------------------------

  function makeMenu() {
    menu = document.createElement('div');
    menu.id = 'LessonTools';
    menu.setAttribute('role', 'menu');
    menu.setAttribute('aria-label', 'Lesson tools');
    menu.tabIndex = -1;
    menu.hidden = true;
    for (const entry of ENTRIES) {
      const item = document.createElement('div');
      if (!entry) {
        item.setAttribute('role', 'separator');
        menu.append(item);
        continue;
      }
      item.setAttribute('role', 'menuitem');
      item.dataset.name = entry.name;
      item.tabIndex = -1;
      item.setAttribute('aria-keyshortcuts', entry.aria);
      const text = document.createElement('span');
      text.className = 'kv-tool-text';
      text.textContent = entry.text;
      const keys = document.createElement('span');
      keys.className = 'kv-tool-keys';
      keys.setAttribute('aria-hidden', 'true');
      keys.textContent = entry.keys;
      item.append(text, keys);
      menu.append(item);
    }
    menu.addEventListener('click', (event) => {
      const item = event.target.closest('[role=menuitem]');
      if (item) choose(item);
    });
    menu.addEventListener('pointermove', (event) => {
      const item = event.target.closest('[role=menuitem]');
      if (item && item.getAttribute('aria-disabled') !== 'true' && document.activeElement !== item)
        item.focus({ preventScroll: true });
    });
    menu.addEventListener('keydown', menuKey);
    menu.addEventListener('contextmenu', (event) => event.preventDefault());
    menu.addEventListener('focusout', (event) => {
      if (opened && !menu.contains(event.relatedTarget) && event.relatedTarget) close(false);
    });
    document.querySelector('main').append(menu);  // the page's content is all in its main part
  }

  const items = () => [...menu.querySelectorAll('[role=menuitem]')];
  const usable = () => items().filter((item) => item.getAttribute('aria-disabled') !== 'true');

  function update(s) {
    for (const item of items()) {
      const name = item.dataset.name;
      if (name === 'Pause') item.firstChild.textContent = s.paused ? 'Resume' : 'Pause';
      item.setAttribute('aria-disabled', String(!enabled(name, s)));
    }
    const focused = document.activeElement;
    if (menu.contains(focused) && focused.getAttribute('aria-disabled') === 'true') {
      const first = usable()[0];
      (first || menu).focus({ preventScroll: true });
    }
  }

  // Opens the menu over lesson `lesson` at the client point `at`, or, from
  // the keyboard, by the picture's corner with the likeliest entry focused.
  function open(lesson, at) {
    if (!menu) makeMenu();
    const returnTo = opened ? opened.returnTo : document.activeElement;
    opened = { number: lesson.number, returnTo, at: Date.now() };
    update(state(lesson.number));
    menu.hidden = false;
    place(lesson, at);
    let first = null;
    if (!at) {
      for (const name of ['Step', 'Pause', 'Restart']) {
        const item = menu.querySelector(`[data-name="${name}"]`);
        if (item.getAttribute('aria-disabled') !== 'true') { first = item; break; }
      }
    }
    (first || usable()[0] || menu).focus({ preventScroll: true });
  }

  function scale() {
    const value = parseFloat(getComputedStyle(document.documentElement).getPropertyValue('--kv-scale'));
    return value > 0 ? value : 1;
  }

  // At the point (below and right of it where there is room, else above or
  // left), always inside the lesson's window where the menu fits in it.
  function place(lesson, at) {
    const zoom = Math.max(1, scale());
    menu.style.transform = `scale(${zoom})`;
    menu.style.left = '0px';
    menu.style.top = '0px';
    const box = lesson.element.getBoundingClientRect();
    if (!at) {
      const s = state(lesson.number);
      const [x, y] = s.picture ? s.picture : [0, 0];
      at = { x: box.left + ((x + 8) * box.width) / lesson.element.offsetWidth,
             y: box.top + ((y + 8) * box.height) / lesson.element.offsetHeight };
    }
    const size = menu.getBoundingClientRect();
    const along = (point, length, low, high) => {
      if (point + length <= high) return Math.max(low, point);
      if (point - length >= low) return point - length;
      return Math.max(low, high - length);
    };
    const left = along(at.x, size.width, Math.max(0, box.left),
                       Math.min(window.innerWidth, box.right));
    const top = along(at.y, size.height, Math.max(0, box.top),
                      Math.min(window.innerHeight, box.bottom));
    menu.style.left = left + 'px';
    menu.style.top = top + 'px';
  }

  // Closes the menu; the focus goes back where it was, unless it went
  // elsewhere (a click outside).
  function close(giveBack = true) {
    if (!opened) return;
    const { returnTo } = opened;
    opened = null;
    const hadFocus = menu.contains(document.activeElement);
    menu.hidden = true;
    if (giveBack && hadFocus && returnTo && returnTo.isConnected && returnTo.focus)
      returnTo.focus({ preventScroll: true });
  }

  function choose(item) {
    if (!opened || item.getAttribute('aria-disabled') === 'true') return;
    const { number } = opened;
    close();
    run(item.dataset.name, number);
  }

  function menuKey(event) {
    const list = usable();
    const at = list.indexOf(document.activeElement);
    const go = (index) => {
      if (list.length) list[(index + list.length) % list.length].focus({ preventScroll: true });
    };
    switch (event.key) {
      case 'ArrowDown': go(at < 0 ? 0 : at + 1); break;
      case 'ArrowUp': go(at < 0 ? list.length - 1 : at - 1); break;
      case 'Home': go(0); break;
      case 'End': go(list.length - 1); break;
      case 'Enter':
      case ' ':
        if (at >= 0) choose(list[at]);
        break;
      case 'Escape': close(); break;
      case 'Tab': close(); break;
      case 'F10':
      case 'ContextMenu':
        if (event.key === 'ContextMenu' || event.shiftKey) close();
        break;
      default:
        // The shortcuts work with the menu open, as beside it.
        if (!shortcut(event)) return;
    }
    if (event.key !== 'Tab') event.preventDefault();
    event.stopPropagation();
  }

  // Opening ---------------------------------------------------------------

  const inPane = (target) => target instanceof Element && target.closest('.kv-pane');

  // The lesson a pointer or key event belongs to, or null: the theory pane
  // keeps the browser's own menu (its text selected and copied), as the
  // desktop's pane keeps its own.
  function lessonOf(target) {
    const lesson = shownLesson();
    if (!lesson || document.querySelector('dialog[open]')) return null;
    if (!(target instanceof Node) || !lesson.element.contains(target) || inPane(target)) return null;
    return lesson;
  }

  // A long press that opened the menu: its finger (or pen) not lifted yet,
  // and when it was lifted.
  let lifting = false;
  let liftedAt = 0;
  const afterLongPress = () => lifting || Date.now() - liftedAt < 600;

  document.addEventListener('contextmenu', (event) => {
    if (menu && menu.contains(event.target)) return;
    const lesson = lessonOf(event.target);
    if (!lesson) return;
    event.preventDefault();
    // The browser's own menu event for the long press, or for the key that
    // opened the menu: the menu is open already.
    if (opened && (afterLongPress() ||
                   (Date.now() - opened.at < 1000 && (event.pointerType === '' || event.button !== 2))))
      return;
    const byKeyboard = event.pointerType === '' || (event.button === 0 && event.detail === 0 &&
                                                    event.clientX === 0 && event.clientY === 0);
    open(lesson, byKeyboard ? null : { x: event.clientX, y: event.clientY });
  });

  // A long press of a touch (or a pen) held still opens the menu where it is.
  let press = null;
  const endPress = () => {
    if (press) clearTimeout(press.timer);
    press = null;
  };
  const lifted = () => {
    if (!lifting) return;
    lifting = false;
    liftedAt = Date.now();
  };
  // A right click leaves the focus where it is, as on the desktop; so does
  // the mouse press a browser makes of the finger lifted after a long press.
  document.addEventListener('mousedown', (event) => {
    if ((event.button === 2 && lessonOf(event.target)) || afterLongPress()) event.preventDefault();
  }, true);
  // The finger lifted after a long press makes no mouse press or click.
  document.addEventListener('touchend', (event) => {
    if (lifting && event.cancelable) event.preventDefault();
    if (event.touches.length === 0) lifted();
  }, { capture: true, passive: false });

  // The press that closes the menu (outside it) does nothing else, as with
  // the browser's own menus.
  let swallowClick = false;
  document.addEventListener('pointerdown', (event) => {
    swallowClick = false;
    if (opened && !menu.contains(event.target)) {
      close(false);
      swallowClick = true;
    }
    endPress();
    if (event.pointerType === 'mouse' || !event.isPrimary) return;
    const lesson = lessonOf(event.target);
    if (!lesson) return;
    const at = { x: event.clientX, y: event.clientY };
    press = {
      at,
      id: event.pointerId,
      timer: setTimeout(() => {
        press = null;
        if (shownLesson() && shownLesson().number === lesson.number) {
          lifting = true;
          open(lesson, at);
        }
      }, LONG_PRESS),
    };
  }, true);
  document.addEventListener('pointermove', (event) => {
    if (press && event.pointerId === press.id &&
        Math.hypot(event.clientX - press.at.x, event.clientY - press.at.y) > SLOP) endPress();
  }, true);
  for (const type of ['pointerup', 'pointercancel']) {
    document.addEventListener(type, (event) => {
      if (press && event.pointerId === press.id) endPress();
      // A pen has no touchend.
      if (event.pointerType === 'pen') setTimeout(lifted);
    }, true);
  }
  // The lifting of the finger that opened the menu clicks nothing under it.
  document.addEventListener('click', (event) => {
    const fromLift = afterLongPress() && !(menu && menu.contains(event.target));
    if (swallowClick || fromLift) {
      swallowClick = false;
      liftedAt = 0;
      event.preventDefault();
      event.stopPropagation();
    }
  }, true);

  // The shortcuts: those of the entries, and Shift+F10 or the ContextMenu
  // key for the menu. Only a lesson shown, with no box open over it, takes
  // them; an entry that does not apply does nothing.
  function shortcut(event) {
    const lesson = shownLesson();
    if (!lesson || document.querySelector('dialog[open]')) return false;
    const key = /^[a-z]$/i.test(event.key) ? event.key.toLowerCase()
      : event.code.startsWith('Key') ? event.code.slice(3).toLowerCase() : '';
    const command = event.ctrlKey || event.metaKey;
    let name = null;
    if (event.altKey && !command) {
      name = { p: 'Pause', n: 'Step', r: 'Restart', c: event.shiftKey ? 'CopyTheory' : 'CopyPicture' }[key];
      if (event.shiftKey && key !== 'c') name = null;
    } else if (command && !event.altKey && !event.shiftKey) {
      name = { s: 'SavePicture', p: 'Print' }[key];
    }
    if (!name) return false;
    event.preventDefault();
    // Held down, a key steps on; the others act once a press.
    if (event.repeat && name !== 'Step') return true;
    const number = opened ? opened.number : lesson.number;
    if (opened) close();
    run(name, number);
    return true;
  }

  document.addEventListener('keydown', (event) => {
    if (event.defaultPrevented) return;
    const menuKeyPressed = event.key === 'ContextMenu' || (event.key === 'F10' && event.shiftKey &&
                                                       !event.ctrlKey && !event.altKey && !event.metaKey);
    if (menuKeyPressed) {
      const target = document.activeElement === document.body ? shownLesson()?.element : document.activeElement;
      const lesson = target && lessonOf(target);
      if (!lesson) return;
      event.preventDefault();
      open(lesson, null);
      return;
    }
    shortcut(event);
  });

  // The menu goes with its lesson: the window hidden (Menu, Back), the
  // course ended, or the window resized under it.
  new MutationObserver(() => {
    if (opened) {
      const lesson = shownLesson();
      if (!lesson || lesson.number !== opened.number) close(false);
    }
  }).observe(course, { attributes: true, attributeFilter: ['hidden'], subtree: true });
  window.addEventListener('resize', () => close(false));
  window.addEventListener('blur', () => close(false));

  globalThis.kavenor = Object.assign(globalThis.kavenor || {}, {
    // The tools' state of a lesson window: { pausable, paused, picture:
    // {x, y, width, height} or null }, as the course tells it now.
    tools(name) {
      const element = document.getElementById(name);
      const number = element && element.classList.contains('kv-window') ? Number(element.dataset.window) : 0;
      if (!number) return null;
      const s = state(number);
      const [x, y, width, height] = s.picture || [];
      return { pausable: s.pausable, paused: s.paused, picture: s.picture ? { x, y, width, height } : null };
    },
  });
})();
