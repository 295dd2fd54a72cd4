#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class DailyBackup;
class TfrmAvvio;
class TfrmCambiaPassword;
class TfrmPassword;

// The application screens of one run: they live until the end of the program and are switched through
// Shell. The login is made at once; the change of password, the main menu and the applications behind the
// menu when they are first needed, so the login window comes up without waiting for them.
// Creating them touches no file.
//
// This is the one place where screens meet: a screen never looks another up. A screen opens the dialogs
// of its own area itself; what it opens of another area it is handed here, through a setter on the opening
// screen (the note editor's openers and customer search, the customer card's identifier checks, the income
// summary's customer search). Screens say when they are done (closed(), loggedIn()) and this place decides
// what shows next.
class ApplicationScreens
{
public:
    ApplicationScreens();
    ~ApplicationScreens();

    ApplicationScreens(const ApplicationScreens&) = delete;
    ApplicationScreens& operator=(const ApplicationScreens&) = delete;

    // The login screen, the program's first window.
    TfrmPassword* login() const { return m_login; }
    // The change of password (made on the first call).
    TfrmCambiaPassword* changePassword();
    // The main menu, with the applications behind it (made on the first call).
    TfrmAvvio* mainMenu();
    // The day's safety copy, started by each successful login (made with the main menu).
    DailyBackup* dailyBackup();

private:
    template <typename Screen> Screen* add(std::unique_ptr<Screen> screen)
    {
        Screen* created = screen.get();
        m_screens.push_back(std::move(screen));
        return created;
    }
    void addApplications();

    std::vector<std::unique_ptr<QWidget>> m_screens;
    TfrmPassword* m_login = nullptr;
    TfrmCambiaPassword* m_changePassword = nullptr;
    TfrmAvvio* m_mainMenu = nullptr;
    std::unique_ptr<DailyBackup> m_backup;
};

// The login's hand-overs: the right password shows `mainMenu()` in its place, "Cambia password" shows
// `changePassword()` (which gives way to the login again when it closes).
void connectLogin(TfrmPassword* login, std::function<QWidget*()> changePassword, std::function<QWidget*()> mainMenu);
