/*
 * Runs the two command-line transfers between the program folder and the central archive. `run`
 * builds a console application, takes the command from the first argument and drops every
 * `--sostituisci` wherever it stands, then checks how many arguments are left. It connects, asking
 * once for a password on a terminal when the server wants one, and hands over to ServerTransfer
 * with `showProgress` as the progress callback. `finish` turns the report into printed lines and
 * an exit code: 0 on success, 1 on a failure, 2 on wrong usage.
 */
#include "centralarchivecommands.h"

#include "core/backup/servertransfer.h"
#include "core/store/centralarchive.h"
#include "core/store/programfolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include <termios.h>
#include <unistd.h>

namespace {

const char* const kUpload = "--carica-su-server";
const char* const kDownload = "--scarica-dal-server";
const char* const kReplace = "--sostituisci";

void print(FILE* stream, const QString& line)
{
    std::fputs((line + u'\n').toLocal8Bit().constData(), stream);
}

// A line rewritten in place on a terminal; nothing when the output goes to a file.
void showProgress(const QString& line)
{
    if (!isatty(fileno(stderr)))
        return;
    // "\r\033[K" returns to the start of the line and clears it, so each progress line overwrites
    // the one before; it is flushed because it ends without a newline.
    std::fputs(("\r\033[K" + line).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

void endProgress()
{
    // Clears the last progress line so that the report's first line does not print after it.
    if (isatty(fileno(stderr)))
        std::fputs("\r\033[K", stderr);
}

// The password typed on the terminal without echo.
QString typedPassword()
{
    std::fputs("Password dell'archivio centrale: ", stderr);
    termios saved{};
    // When stdin is not a terminal, tcgetattr fails: the line is read with echo left as it is, and
    // nothing is restored.
    const bool terminal = tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios silent = saved;
        silent.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &silent);
    }
    std::string line;
    std::getline(std::cin, line);
    if (terminal)
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    // Ends the prompt's line, since the Enter the user typed was not echoed.
    std::fputs("\n", stderr);
    return QString::fromLocal8Bit(line.c_str());
}

bool connectOrSay()
{
    if (!CentralArchive::inUse()) {
        print(stderr, QStringLiteral("Nessun archivio centrale configurato: indicare la stringa di connessione in "
                                     "Lavanderia.ini, sezione [Archivio centrale], chiave Connessione."));
        return false;
    }
    try {
        CentralArchive::connect();
        return true;
    } catch (const PgConnection::Failure& failure) {
        // One retry at most, and only when the server asked for a password and someone can type
        // it; otherwise the first failure's reason is printed.
        if (failure.needsPassword() && isatty(STDIN_FILENO)) {
            CentralArchive::setPassword(typedPassword());
            try {
                CentralArchive::connect();
                return true;
            } catch (const PgConnection::Failure& again) {
                print(stderr, QStringLiteral("Impossibile collegarsi all'archivio centrale: ") + again.reason());
                return false;
            }
        }
        print(stderr, QStringLiteral("Impossibile collegarsi all'archivio centrale: ") + failure.reason());
        return false;
    }
}

int finish(const ServerTransfer::Report& report)
{
    endProgress();
    for (const QString& line : report.lines)
        print(report.ok ? stdout : stderr, line);
    return report.ok ? 0 : 1;
}

int usage()
{
    print(stderr, QStringLiteral("Uso: brisella --carica-su-server [--sostituisci]\n"
                                 "     brisella --scarica-dal-server CARTELLA [--sostituisci]"));
    return 2;
}

} // namespace

namespace CentralArchiveCommands {

bool isCommand(int argc, char* argv[])
{
    return argc > 1 && (std::strcmp(argv[1], kUpload) == 0 || std::strcmp(argv[1], kDownload) == 0);
}

int run(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    // Needs at least one argument, which `isCommand` checks.
    const QString command = arguments.takeFirst();
    // Every occurrence is removed, so `--scarica-dal-server --sostituisci X` leaves just [X].
    const bool replace = arguments.removeAll(QString::fromLatin1(kReplace)) > 0;
    if (command == QLatin1String(kUpload)) {
        if (!arguments.isEmpty())
            return usage();
        if (!connectOrSay())
            return 1;
        return finish(ServerTransfer::upload(ProgramFolder::path(), replace, showProgress));
    }
    // The download takes exactly one argument, the target folder.
    if (arguments.size() != 1)
        return usage();
    if (!connectOrSay())
        return 1;
    return finish(ServerTransfer::download(arguments.first(), replace, showProgress));
}

} // namespace CentralArchiveCommands
