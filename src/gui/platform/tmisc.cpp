#include "gui/platform/tmisc.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QUrl>

namespace {
std::function<void(const QString&)>& openHandler()
{
    static std::function<void(const QString&)> handler;
    return handler;
}

bool isAddress(const QString& target)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(target).hasMatch() &&
           !QRegularExpression(QStringLiteral("^[A-Za-z]:[\\\\/]")).match(target).hasMatch();
}
// Callers quote paths that may hold spaces; only that enclosing pair goes, so a double quote that is
// part of a file name stays.
QString withoutEnclosingQuotes(QString target)
{
    if (target.startsWith(u'"'))
        target.remove(0, 1);
    if (target.endsWith(u'"'))
        target.chop(1);
    return target;
}

} // namespace

namespace TMisc {

QString targetUrl(const QString& sCommand)
{
    const QString target = withoutEnclosingQuotes(sCommand.trimmed());
    if (isAddress(target))
        return QUrl(target, QUrl::TolerantMode).toString(QUrl::FullyEncoded);
    return QUrl::fromLocalFile(target).toString(QUrl::FullyEncoded);
}

void Open(const QString& sCommand)
{
    const QString url = targetUrl(sCommand);
    if (openHandler()) {
        openHandler()(url);
        return;
    }
    QDesktopServices::openUrl(QUrl(url, QUrl::StrictMode));
}

void setOpenHandler(std::function<void(const QString&)> handler)
{
    openHandler() = std::move(handler);
}

} // namespace TMisc
