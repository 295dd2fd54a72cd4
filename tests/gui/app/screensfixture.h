#pragma once

#include "core/store/password.h"
#include "gui/app/frmavvio.h"
#include "gui/app/frmcambiapassword.h"
#include "gui/app/frmpassword.h"
#include "gui/app/startup.h"
#include "gui/platform/messages.h"
#include "gui/platform/shell.h"
#include "support/testfolder.h"
#include "support/testseams.h"

#include <QApplication>
#include <QLineEdit>
#include <QList>
#include <QTest>

// The shell's screens as start-up makes them, over a fresh program folder holding the installed
// password file; every message is recorded instead of shown.
struct ShellScreens : TestSeams
{
    TestFolder folder;
    TfrmPassword login;
    TfrmAvvio avvio;
    TfrmCambiaPassword cambia;

    ShellScreens()
    {
        Password::writeFile(folder.file(QStringLiteral("unins000.dll")), Password::firstAccessPassword());
        connectLogin(
            &login, [this] { return &cambia; }, [this] { return &avvio; });
        cambia.giveWayTo(&login);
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
