#pragma once

#include <QWidget>

#include <memory>
#include <vector>

class DailyBackup;
class TfrmPassword;

// The application screens of one run. They are created together, in start-up order, live until the end
// of the program and are switched through Shell; creating them touches no file. Each application screen
// adds its guide paragraphs to the general guide as it is created.
//
// This is the one place where screens meet: a screen never looks another up; its owner is handed it here,
// through a setter on the owning screen (setNoteEditor, setChangePasswordScreen, the note editor's openers).
class ApplicationScreens
{
public:
    ApplicationScreens();
    ~ApplicationScreens();

    ApplicationScreens(const ApplicationScreens&) = delete;
    ApplicationScreens& operator=(const ApplicationScreens&) = delete;

    // The login screen, the program's first window.
    TfrmPassword* login() const { return m_login; }
    // The day's safety copy, started by each successful login.
    DailyBackup* dailyBackup() const { return m_backup.get(); }

private:
    template <typename Screen> Screen* add(std::unique_ptr<Screen> screen)
    {
        Screen* created = screen.get();
        m_screens.push_back(std::move(screen));
        return created;
    }

    std::vector<std::unique_ptr<QWidget>> m_screens;
    TfrmPassword* m_login = nullptr;
    std::unique_ptr<DailyBackup> m_backup;
};
