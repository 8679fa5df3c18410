#pragma once
// What the face asks of the page (web/site/kavenor-page.js): every call goes
// to one function of the page object, with numbers and JSON texts only.
// Windows are numbered 0 (the menu) and 1 .. 36 (the lessons), their
// controls by their place in the window's list.

#include <string>

namespace kavenor::page {

// Makes the window element: its id is the window's name. A lesson's window
// has a drawing area, named by the caption and described by `figure`.
// The menu's window has a drawing area too, for its picture, named by
// `picture`.
void Window(int window, const std::string& name, const std::string& caption, unsigned background,
            const std::string& cssFont, const std::string& figure = {},
            const std::string& picture = {});
// Creates the control the first time, brings it up to `state` after that.
void Control(int window, int control, const std::string& state);
void Show(int window, bool shown);
// Shows the rectangle (x, y, width, height) of a surface of premultiplied
// 0xAARRGGBB pixels, `surfaceWidth` x `surfaceHeight`: the page is handed
// the rectangle's RGBA bytes (ToRgba), or the whole surface's when its
// canvas had to take the surface's size first.
void Surface(int window, const void* pixels, int surfaceWidth, int surfaceHeight, int x, int y,
             int width, int height);
void Pane(int window, const std::string& state);
void Focus(int window, int control);
// The state of a lesson window's tools (JSON): whether Pause applies, whether
// the lesson is held, the rectangle of its drawing ([x, y, w, h] or null).
void Tools(int window, const std::string& state);
void Help(const std::string& text);
void AskExit(const std::string& question);
void Ended();
void TimerStart(int timer, int firstIn, int every);
void TimerStop(int timer);
// What kv_snapshot took: a surface of premultiplied 0xAARRGGBB pixels (none
// when the window shows no picture) and the window's controls as the
// snapshot tool's --widgets writes them; or why it could not be taken.
void Snapshot(const void* pixels, int width, int height, const std::string& widgets);
void SnapshotFailed(const std::string& message);
// The height of a line of a CSS font, as the desktop's toolkit has it: its
// ascent and descent together, rounded.
int LineHeight(const std::string& cssFont);
// The width and height of one line of text in a CSS font.
void Measure(const std::string& cssFont, const std::string& text, int* widthHeight);

}  // namespace kavenor::page
