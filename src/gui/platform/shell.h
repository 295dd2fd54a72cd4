#pragma once

class QWidget;

// The switching of the application screens: each lives for the whole run and one is shown at a time. The
// shell keeps no screens of its own: the wiring place (start-up) says which screen shows in place of which.
namespace Shell {

// Shows an application screen in front, with the window state it has set for itself (maximised or not).
void showScreen(QWidget* screen);

// Hands over from one application screen to another: shows `next`, then hides `current`.
void switchScreen(QWidget* current, QWidget* next);

// Ends the program (from the main menu or the login screen). Nothing is written at the end.
void endProgram();

} // namespace Shell
