#pragma once

class QWidget;

// The switching of the application screens: each lives for the whole run, one is shown at a time,
// and every one of them gives way to the single main menu when it closes.
namespace Shell {

// The three applications reached from the main menu.
enum class Application { Anagrafica, Listino, Note };

// Start-up registers the main menu (TfrmAvvio) once.
void setMainMenu(QWidget* mainMenu);
QWidget* mainMenu();

// Start-up registers each application screen (TfrmClienti, TfrmServizi, TfrmMenuRicevute). The main menu
// shows the pictures of registered applications only.
void setApplication(Application application, QWidget* screen);
QWidget* application(Application application);

// Shows an application screen in front, with the window state it has set for itself (maximised or not).
void showScreen(QWidget* screen);

// Hands over from one application screen to another: shows `next`, then hides `current`.
void switchScreen(QWidget* current, QWidget* next);

// Called by an application screen when it closes (its close button or window close): shows the one main
// menu and hides the screen.
void returnToMainMenu(QWidget* closingScreen);

// Ends the program (from the main menu or the login screen). Nothing is written at the end.
void endProgram();

} // namespace Shell
