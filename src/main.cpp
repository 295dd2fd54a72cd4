#include "gui/app/frmavvio.h"
#include "gui/app/frmcambiapassword.h"
#include "gui/app/frmpassword.h"
#include "gui/app/shell.h"
#include "gui/customers/frmclienti.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Italian throughout: Qt's own texts, dates as dd/MM/yyyy and the decimal comma.
void useItalian(QApplication& app, QTranslator& translator)
{
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    if (translator.load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&translator);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Brisella"));
    app.setApplicationVersion(QStringLiteral(BRISELLA_VERSION));
    QTranslator translator;
    useItalian(app, translator);

    // The application screens live for the whole run, created in this order.
    TfrmPassword frmPassword;
    TfrmAvvio frmAvvio;
    TfrmCambiaPassword frmCambiaPassword(&frmPassword);
    frmPassword.setChangePasswordScreen(&frmCambiaPassword);
    Shell::setMainMenu(&frmAvvio);

    // The applications of the main menu.
    TfrmClienti frmClienti;
    Shell::setApplication(Shell::Application::Anagrafica, &frmClienti);
    app.setWindowIcon(QIcon(QStringLiteral(":/app/logo.svg")));

    frmPassword.show();
    return app.exec();
}
