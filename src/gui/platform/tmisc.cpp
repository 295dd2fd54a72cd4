#include "gui/platform/tmisc.h"

#include "gui/platform/messages.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

std::function<void(const QString&)>& openHandler()
{
    static std::function<void(const QString&)> handler;
    return handler;
}

QString& launcherOverride()
{
    static QString program;
    return program;
}

// xdg-open's own answers: 3 when no method is available for the target, 4 when the method it chose
// failed. A desktop's launcher (gio, kde-open, ...) refuses a target without a handler at once, while
// xdg-open without a desktop runs the program itself and only ends when that program does; a failure
// after that long says nothing about whether the target could be opened.
constexpr int kNoMethod = 3;
constexpr int kMethodFailed = 4;
constexpr qint64 kPromptFailureMs = 5000;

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

QString launcherProgram()
{
    const QString& chosen = launcherOverride();
    return QStandardPaths::findExecutable(chosen.isEmpty() ? QStringLiteral("xdg-open") : chosen);
}

QWidget* messageParent()
{
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
}

void reportNoProgram(const QString& url)
{
    Messages::warning(messageParent(), TMisc::noProgramMessage(url));
}

// Tells the caller once whether the target was handed over.
class Outcome
{
public:
    explicit Outcome(std::function<void(bool)> done) : m_done(std::move(done)) {}
    void operator()(bool opened)
    {
        if (!m_done)
            return;
        const auto done = std::move(m_done);
        m_done = nullptr;
        done(opened);
    }

private:
    std::function<void(bool)> m_done;
};

// Runs the launcher and waits for its answer without holding up the window. A launcher still running
// when the program ends is left running with what it opened; one still running after the prompt-failure
// time counts as having opened the target (it runs the program it chose, which may take its time).
void launch(const QString& program, const QUrl& target, std::function<void(bool)> done)
{
    const QString url = target.toString(QUrl::FullyEncoded);
    auto outcome = std::make_shared<Outcome>(std::move(done));
    auto* process = new QProcess;
    process->setProgram(program);
    process->setArguments({target.isLocalFile() ? target.toLocalFile() : url});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, target, url, outcome](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         process->deleteLater();
                         const bool opened = QDesktopServices::openUrl(target);
                         if (!opened)
                             reportNoProgram(url);
                         (*outcome)(opened);
                     });
    QObject::connect(process, &QProcess::finished, process,
                     [process, url, clock, outcome](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         const bool prompt = clock.elapsed() < kPromptFailureMs;
                         const bool failed = status == QProcess::NormalExit &&
                                             (exitCode == kNoMethod || (exitCode == kMethodFailed && prompt));
                         if (failed)
                             reportNoProgram(url);
                         (*outcome)(!failed);
                     });
    QTimer::singleShot(int(kPromptFailureMs), process, [outcome] { (*outcome)(true); });
    process->start();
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

QString noProgramMessage(const QString& url)
{
    const QUrl target(url, QUrl::StrictMode);
    if (target.isLocalFile()) {
        const QString path = QDir::toNativeSeparators(target.toLocalFile());
        if (QFileInfo(path).isDir())
            return QStringLiteral("Attenzione: nel sistema non è installato nessun programma in grado di aprire "
                                  "la cartella.\n\r\n\r") +
                   path;
        return QStringLiteral("Attenzione: nel sistema non è installato nessun programma in grado di aprire il "
                              "file.\n\r\n\r") +
               path;
    }
    if (target.scheme().compare(QStringLiteral("mailto"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Attenzione: nel sistema non è installato nessun programma di posta elettronica in "
                              "grado di scrivere il messaggio.\n\r\n\rIndirizzo: ") +
               target.path(QUrl::FullyDecoded);
    if (target.scheme().compare(QStringLiteral("sms"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Attenzione: nel sistema non è installato nessun programma in grado di inviare il "
                              "messaggio SMS.\n\r\n\rNumero: ") +
               target.path(QUrl::FullyDecoded);
    return QStringLiteral("Attenzione: nel sistema non è installato nessun programma in grado di aprire "
                          "l'indirizzo web.\n\r\n\r") +
           target.toString(QUrl::FullyDecoded);
}

QString missingFileMessage(const QString& url)
{
    return QStringLiteral("Attenzione: il file indicato non esiste o non è accessibile.\n\r\n\r") +
           QDir::toNativeSeparators(QUrl(url, QUrl::StrictMode).toLocalFile());
}

void Open(const QString& sCommand)
{
    Open(sCommand, nullptr);
}

void Open(const QString& sCommand, std::function<void(bool opened)> done)
{
    const QString url = targetUrl(sCommand);
    if (openHandler()) {
        openHandler()(url);
        if (done)
            done(true);
        return;
    }
    const QUrl target(url, QUrl::StrictMode);
    if (target.isLocalFile() && !QFileInfo::exists(target.toLocalFile())) {
        Messages::warning(messageParent(), missingFileMessage(url));
        if (done)
            done(false);
        return;
    }
    const QString launcher = launcherProgram();
    if (!launcher.isEmpty()) {
        launch(launcher, target, std::move(done));
        return;
    }
    const bool opened = QDesktopServices::openUrl(target);
    if (!opened)
        reportNoProgram(url);
    if (done)
        done(opened);
}

void setOpenHandler(std::function<void(const QString&)> handler)
{
    openHandler() = std::move(handler);
}

void setLauncher(const QString& program)
{
    launcherOverride() = program;
}

} // namespace TMisc
