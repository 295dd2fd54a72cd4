/*
 * Sets the process up for Italian. Dates go through the C locale environment, while numbers and
 * Qt's own dialog texts go through QLocale and two translators.
 */
#include "gui/platform/italian.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

constexpr const char* kItalianLocale = "it_IT.UTF-8";

// Every category LC_ALL would stand for, LC_TIME aside.
constexpr const char* kOtherCategories[] = {"LC_CTYPE",     "LC_NUMERIC",     "LC_COLLATE",       "LC_MONETARY",
                                            "LC_MESSAGES",  "LC_PAPER",       "LC_NAME",          "LC_ADDRESS",
                                            "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"};

} // namespace

namespace Italian {

void prepareProcess()
{
    // LC_ALL outranks every single category, so its value is copied to every category except
    // LC_TIME and then removed. This lets the Italian LC_TIME set below take effect while the
    // other categories keep the user's setting.
    const QByteArray all = qgetenv("LC_ALL");
    if (!all.isEmpty()) {
        for (const char* category : kOtherCategories)
            qputenv(category, all);
        qunsetenv("LC_ALL");
    }
    qputenv("LC_TIME", kItalianLocale);
}

void install(QCoreApplication& app)
{
    QLocale italian(QLocale::Italian, QLocale::Italy);
    // No grouping separator, so 1234.5 is written as "1234,5" instead of "1.234,5".
    italian.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(italian);

    // Installed later means asked first: ours, which only holds what the catalogue lacks, comes after it.
    auto* catalogue = new QTranslator(&app);
    if (catalogue->load(italian, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(catalogue);
    auto* ours = new QTranslator(&app);
    if (ours->load(QStringLiteral(":/translations/qtdialogs_it.qm")))
        app.installTranslator(ours);
}

} // namespace Italian
