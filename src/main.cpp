#include "centralarchivecommands.h"
#include "core/backup/copycheck.h"
#include "core/store/interruptedsaves.h"
#include "core/store/programfolder.h"
#include "gui/app/centralarchivelogin.h"
#include "gui/app/frmpassword.h"
#include "gui/app/startup.h"
#include "gui/platform/applicationstyle.h"
#include "gui/platform/italian.h"
#include "gui/platform/startupprobe.h"
#include "gui/widgets/svgpictures.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <cstring>

namespace {

// "brisella --verifica-copie [cartella]": checks the safety copies in the folder (by default those of the
// program folder), prints what it found and ends; no window is opened.
int checkCopies(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString folder = argc > 2 ? QFile::decodeName(argv[2]) : ProgramFolder::path();
    const CopyCheck::Report report = CopyCheck::check(folder);
    for (const QString& line : report.lines)
        std::fputs((line + u'\n').toUtf8().constData(), stdout);
    return report.problems == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--verifica-copie") == 0)
        return checkCopies(argc, argv);
    if (CentralArchiveCommands::isCommand(argc, argv))
        return CentralArchiveCommands::run(argc, argv);

    Italian::prepareProcess();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Brisella"));
    app.setApplicationVersion(QStringLiteral(BRISELLA_VERSION));
    // Dates are always written and read as dd/MM/yyyy by the program's own code, never in the locale's
    // short form.
    Italian::install(app);
    applyFirstWindowStyle(app);
    // With the data on the central archive, nothing opens before the server answers.
    if (!CentralArchiveLogin::connect())
        return 1;

    ApplicationScreens screens;
    // The sizes the X11 platform hands to the window manager.
    app.setWindowIcon(SvgPictures::icon(QStringLiteral(":/app/logo.svg"), {16, 32, 64, 128}));

    screens.login()->show();
    StartupProbe::quitWhenShown(screens.login());
    // What the login window does not need waits until it is on screen: the rest of the style sheet, and clearing
    // away what interrupted saves of the settings or the password left behind.
    StartupProbe::afterFirstPaint(screens.login(), [&app] {
        applyApplicationStyle(app);
        InterruptedSaves::removeLeftovers();
    });
    return app.exec();
}
