#pragma once

#include "gui/app/frmavvio.h"
#include "gui/app/frmcambiapassword.h"
#include "gui/app/frmpassword.h"
#include "gui/app/shell.h"
#include "gui/platform/messages.h"
#include "store/password.h"
#include "support/testfolder.h"

#include <QApplication>
#include <QLineEdit>
#include <QList>
#include <QTest>

struct Shown
{
    Messages::Kind kind;
    QString text;
    bool operator==(const Shown&) const = default;
};

inline char* toString(const Shown& shown)
{
    return QTest::toString(QStringLiteral("(%1) %2").arg(int(shown.kind)).arg(shown.text));
}

// The shell's screens as start-up makes them, over a fresh program folder holding the installed
// password file; every message is recorded instead of shown.
struct ShellScreens
{
    TestFolder folder;
    TfrmPassword login;
    TfrmAvvio avvio;
    TfrmCambiaPassword cambia{&login};
    QList<Shown> shown;

    ShellScreens()
    {
        Password::writeFile(folder.file(QStringLiteral("unins000.dll")), Password::firstAccessPassword());
        login.setChangePasswordScreen(&cambia);
        Shell::setMainMenu(&avvio);
        Messages::setResponder([this](Messages::Kind kind, const QString& text) {
            shown.append({kind, text});
            return true;
        });
    }

    ~ShellScreens()
    {
        Messages::setResponder({});
        Shell::setMainMenu(nullptr);
    }

    static void activate(QWidget* screen)
    {
        QApplication::setActiveWindow(screen);
        QVERIFY(QTest::qWaitForWindowActive(screen));
    }

    void showLogin()
    {
        login.show();
        activate(&login);
    }

    // The single visible top-level screen, or null when none or several are visible.
    static QWidget* visibleScreen()
    {
        QWidget* visible = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible())
                continue;
            if (visible)
                return nullptr;
            visible = widget;
        }
        return visible;
    }
};
