#include "gui/platform/applicationstyle.h"

#include <QApplication>
#include <QFile>

namespace {

QString sheet(const QString& resource)
{
    QFile file(resource);
    // The sheets are built into the program, so this only fails in a broken build.
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("The style sheet %s is missing from the build.", qPrintable(resource));
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

const QString kFirstWindow = QStringLiteral(":/style/first-window.qss");

} // namespace

void applyApplicationStyle(QApplication& app)
{
    app.setStyleSheet(sheet(kFirstWindow) + sheet(QStringLiteral(":/style/application.qss")));
}

void applyFirstWindowStyle(QApplication& app)
{
    app.setStyleSheet(sheet(kFirstWindow));
}
