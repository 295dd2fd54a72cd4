#include "core/store/interruptedsaves.h"
#include "gui/app/frmpassword.h"
#include "gui/app/startup.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Italian throughout: Qt's own texts and the decimal comma, with no thousands separator. Dates are
// always written and read as dd/MM/yyyy by the program's own code, never in the locale's short form.
void useItalian(QApplication& app, QTranslator& translator)
{
    QLocale italian(QLocale::Italian, QLocale::Italy);
    italian.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(italian);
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
    InterruptedSaves::removeLeftovers();

    ApplicationScreens screens;
    app.setWindowIcon(QIcon(QStringLiteral(":/app/logo.svg")));

    screens.login()->show();
    return app.exec();
}
