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
    return scheme.match(target).hasMatch() && !QRegularExpression(QStringLiteral("^[A-Za-z]:[\\\\/]")).match(target).hasMatch();
}
} // namespace

namespace TMisc {

QString targetUrl(const QString& sCommand)
{
    QString target = sCommand;
    target.remove(u'"');
    target = target.trimmed();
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
