/*
 * Carries the face's requests to the page's JavaScript object, one EM_JS bridge for each page
 * function, with the page namespace's functions as thin wrappers that pass their texts as C
 * strings. Pictures pass through the file's one shared conversion buffer: premultiplied ARGB
 * pixels are turned into RGBA bytes, and the page gets a view of them for that single call. Only
 * Surface does more than forward its arguments: when the page reports that it could not draw the
 * rectangle, Surface sends the whole surface again.
 */
#include "web/Page.h"

#include <emscripten.h>

#include <cstdint>
#include <vector>

#include "core/SurfaceRgba.h"

// The page's functions, reached through globalThis.kavenorPage. Texts cross
// as UTF-8 in the module's memory; the page copies what it keeps. Pictures
// cross as the RGBA bytes of an ImageData, a view of the module's memory
// taken for the one call (memory that grows leaves older views empty).

EM_JS(void, kvWindow, (int window, const char* name, const char* caption, unsigned background,
                       const char* font, const char* figure, const char* picture), {
  globalThis.kavenorPage.window(window, UTF8ToString(name), UTF8ToString(caption), background,
                                UTF8ToString(font), UTF8ToString(figure), UTF8ToString(picture));
});
EM_JS(void, kvControl, (int window, int control, const char* state), {
  globalThis.kavenorPage.control(window, control, UTF8ToString(state));
});
EM_JS(void, kvShow, (int window, int shown), { globalThis.kavenorPage.show(window, shown !== 0); });
// The view covers exactly w * h * 4 bytes starting at rgba, one RGBA quadruple per pixel of the
// rectangle. The page's truthy or falsy answer comes back as 1 or 0.
EM_JS(int, kvSurface, (int window, const void* rgba, int sw, int sh, int x, int y, int w, int h), {
  return globalThis.kavenorPage.surface(window, new Uint8ClampedArray(HEAPU8.buffer, rgba, w * h * 4),
                                        sw, sh, x, y, w, h) ? 1 : 0;
});
EM_JS(void, kvPane, (int window, const char* state), {
  globalThis.kavenorPage.pane(window, UTF8ToString(state));
});
EM_JS(void, kvFocus, (int window, int control), { globalThis.kavenorPage.focus(window, control); });
EM_JS(void, kvTools, (int window, const char* state), {
  globalThis.kavenorPage.tools(window, UTF8ToString(state));
});
EM_JS(void, kvHelp, (const char* text), { globalThis.kavenorPage.help(UTF8ToString(text)); });
EM_JS(void, kvAskExit, (const char* question), {
  globalThis.kavenorPage.askExit(UTF8ToString(question));
});
EM_JS(void, kvEnded, (), { globalThis.kavenorPage.ended(); });
EM_JS(void, kvTimerStart, (int timer, int firstIn, int every), {
  globalThis.kavenorPage.timerStart(timer, firstIn, every);
});
EM_JS(void, kvTimerStop, (int timer), { globalThis.kavenorPage.timerStop(timer); });
// A null rgba gives the page null instead of a view, but the width, height and widgets text are
// still passed.
EM_JS(void, kvSnapshot, (const void* rgba, int w, int h, const char* widgets), {
  globalThis.kavenorPage.snapshot(rgba ? new Uint8ClampedArray(HEAPU8.buffer, rgba, w * h * 4)
                                       : null, w, h, UTF8ToString(widgets));
});
EM_JS(void, kvSnapshotFailed, (const char* message), {
  globalThis.kavenorPage.snapshotFailed(UTF8ToString(message));
});
// HEAP32 is indexed in 4-byte words, so out >> 2 needs an int-aligned pointer. The two results go
// into out[0] and out[1].
EM_JS(void, kvMeasure, (const char* font, const char* text, int* out), {
  const size = globalThis.kavenorPage.measure(UTF8ToString(font), UTF8ToString(text));
  HEAP32[out >> 2] = size[0];
  HEAP32[(out >> 2) + 1] = size[1];
});

EM_JS(int, kvLineHeight, (const char* font), {
  return globalThis.kavenorPage.lineHeight(UTF8ToString(font));
});

namespace kavenor::page {

namespace {

// The RGBA bytes of the picture last handed to the page, one buffer for
// every window: the page copies them before the call returns.
std::vector<std::uint32_t>& rgba(const void* pixels, int stride, const Rect& r) {
  // Each call overwrites this buffer. The pointer from data() is therefore used only within the
  // single kv call that follows, before any later rgba call can resize it.
  static std::vector<std::uint32_t> bytes;
  // Fills bytes from rectangle r of the surface, whose rows lie `stride` pixels apart. Callers
  // pass the surface's width as the stride.
  ToRgba(static_cast<const std::uint32_t*>(pixels), stride, r, bytes);
  return bytes;
}

}  // namespace

void Window(int window, const std::string& name, const std::string& caption, unsigned background,
            const std::string& cssFont, const std::string& figure, const std::string& picture) {
  kvWindow(window, name.c_str(), caption.c_str(), background, cssFont.c_str(), figure.c_str(),
           picture.c_str());
}
void Control(int window, int control, const std::string& state) {
  kvControl(window, control, state.c_str());
}
void Show(int window, bool shown) { kvShow(window, shown ? 1 : 0); }
void Surface(int window, const void* pixels, int surfaceWidth, int surfaceHeight, int x, int y,
             int width, int height) {
  // The first try sends only the asked rectangle. For example, with x=10, y=10, width=20,
  // height=20 on a 400 x 300 surface, the page gets 1600 bytes.
  if (kvSurface(window, rgba(pixels, surfaceWidth, {x, y, width, height}).data(), surfaceWidth,
                surfaceHeight, x, y, width, height))
    return;
  // The canvas took the surface's size, and is clear: the whole surface.
  kvSurface(window, rgba(pixels, surfaceWidth, {0, 0, surfaceWidth, surfaceHeight}).data(),
            surfaceWidth, surfaceHeight, 0, 0, surfaceWidth, surfaceHeight);
}
void Pane(int window, const std::string& state) { kvPane(window, state.c_str()); }
void Focus(int window, int control) { kvFocus(window, control); }
void Tools(int window, const std::string& state) { kvTools(window, state.c_str()); }
void Help(const std::string& text) { kvHelp(text.c_str()); }
void AskExit(const std::string& question) { kvAskExit(question.c_str()); }
void Ended() { kvEnded(); }
void TimerStart(int timer, int firstIn, int every) { kvTimerStart(timer, firstIn, every); }
void TimerStop(int timer) { kvTimerStop(timer); }
void Snapshot(const void* pixels, int width, int height, const std::string& widgets) {
  // The whole surface is converted, with width as the stride, since a snapshot has no rectangle of
  // its own.
  kvSnapshot(pixels ? rgba(pixels, width, {0, 0, width, height}).data() : nullptr, width, height,
             widgets.c_str());
}
void SnapshotFailed(const std::string& message) { kvSnapshotFailed(message.c_str()); }
int LineHeight(const std::string& cssFont) { return kvLineHeight(cssFont.c_str()); }
// widthHeight must point to at least two ints, which receive the width first and then the height.
void Measure(const std::string& cssFont, const std::string& text, int* widthHeight) {
  kvMeasure(cssFont.c_str(), text.c_str(), widthHeight);
}

}  // namespace kavenor::page
