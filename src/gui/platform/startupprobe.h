#pragma once

#include <functional>

class QWidget;

// The moment the program's first window is on screen: start-up defers there what that window does not need,
// and the start-up benchmark (bench/bench_startup) ends the process there.
namespace StartupProbe {

// Runs `work` once, as soon as `window` has painted itself for the first time.
void afterFirstPaint(QWidget* window, std::function<void()> work);

// With BRISELLA_QUIT_WHEN_SHOWN set in the environment, the program ends once `window` has painted itself for
// the first time, before any work handed to afterFirstPaint, so the whole process's time is the time to its first
// window. Without it, nothing happens.
void quitWhenShown(QWidget* window);

} // namespace StartupProbe
