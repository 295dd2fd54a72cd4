#include "gui/platform/applicationstyle.h"

#include <QApplication>
#include <QFile>

void applyApplicationStyle(QApplication& app)
{
    QFile sheet(QStringLiteral(":/style/application.qss"));
    // The sheet is built into the program, so this only fails in a broken build.
    if (!sheet.open(QIODevice::ReadOnly)) {
        qWarning("The application style sheet is missing from the build.");
        return;
    }
    app.setStyleSheet(QString::fromUtf8(sheet.readAll()));
}
