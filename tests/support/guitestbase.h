#pragma once

#include "gui/platform/applicationstyle.h"
#include "support/testseams.h"

#include <QApplication>
#include <QObject>

// The base of every GUI test class: before and after each test function every seam of the program is put
// back to its real state, whatever the test did or however it failed. A test class that needs its own
// per-test set-up overrides initTest() and cleanupTest() rather than declaring init() and cleanup().
// The screens under test wear the program's style sheet, as start-up gives it.
class GuiTestBase : public QObject
{
    Q_OBJECT

public:
    GuiTestBase()
    {
        if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
            applyApplicationStyle(*app);
    }

protected:
    virtual void initTest() {}
    virtual void cleanupTest() {}

private slots:
    void init()
    {
        TestSeams::resetAll();
        initTest();
    }
    void cleanup()
    {
        cleanupTest();
        TestSeams::resetAll();
    }
};
