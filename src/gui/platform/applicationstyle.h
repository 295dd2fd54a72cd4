#pragma once

class QApplication;

// Gives the application its one look: the style sheet of ":/style/first-window.qss" and
// ":/style/application.qss". Start-up calls it once the login window is on screen, and so do the tests that
// show screens. Screens write no style sheets of their own; they name their controls and set a "role"
// property, which the sheet selects on.
void applyApplicationStyle(QApplication& app);

// Only the rules the first window (the login) needs, so it comes up without waiting for the rest. The look
// of the login is the same under either.
void applyFirstWindowStyle(QApplication& app);
