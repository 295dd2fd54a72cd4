// Takes the pictures of the Italian user guide (docs/guida/immagini) from the real screens, drawn offscreen
// over a small sample program folder at 1366 x 768, so the guide shows the screens as they are built.
// Usage: brisella_screenshots <folder for the pictures>
#include "core/store/archivio.h"
#include "core/store/programfolder.h"
#include "core/store/records.h"
#include "gui/app/frmavvio.h"
#include "gui/app/frmpassword.h"
#include "gui/app/generalguide.h"
#include "gui/app/startup.h"
#include "gui/customers/frmclienti.h"
#include "gui/notes/frmmenuricevute.h"
#include "gui/notes/frmricevute.h"
#include "gui/platform/applicationstyle.h"
#include "gui/platform/italian.h"
#include "gui/pricelist/frmservizi.h"
#include "gui/shared/frmguida.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>

namespace {

// The sample display size. Application screens are resized to it before each picture.
const QSize kScreen(1366, 768);

// Opens or creates the archive, adds one record of `recordSize` bytes and closes it, all in one
// call.
void append(const QString& path, int recordSize, const QByteArray& record)
{
    TArchivio archive(path, recordSize);
    archive.OpenOrCreate();
    archive.Append(record);
    archive.Close();
}

// Used twice, once stored in the customers archive and once passed to `showRecord`, so the screen
// shows the stored record.
QByteArray sampleCustomer()
{
    TRecCliente customer;
    customer.setText(TRecCliente::Cliente, QStringLiteral("Rossi Maria"));
    customer.setText(TRecCliente::IndirizzoRes, QStringLiteral("Via Roma 12"));
    customer.setText(TRecCliente::ComuneRes, QStringLiteral("Bergamo"));
    customer.setText(TRecCliente::ProvRes, QStringLiteral("BG"));
    customer.setText(TRecCliente::CapRes, QStringLiteral("24121"));
    customer.setText(TRecCliente::TelCel, QStringLiteral("333 1234567"));
    customer.setText(TRecCliente::Email, QStringLiteral("maria.rossi@example.com"));
    customer.setText(TRecCliente::Servizi, QStringLiteral("Lavaggio a secco, stiratura"));
    customer.setText(TRecCliente::Note, QStringLiteral("Preferisce essere avvisata con un SMS"));
    return customer.bytes();
}

QByteArray sampleItem()
{
    TRecServizio item;
    item.setText(TRecServizio::Descrizione, QStringLiteral("Lavaggio a secco giacca"));
    item.setText(TRecServizio::Prezzo, QStringLiteral("12,50"));
    item.setText(TRecServizio::Tipologia, QStringLiteral("Lavaggio"));
    item.setText(TRecServizio::Tempi, QStringLiteral("48 ore"));
    item.setText(TRecServizio::Giacenza, QStringLiteral("0"));
    item.setText(TRecServizio::Sottoscorta, QStringLiteral("0"));
    item.setText(TRecServizio::Costo, QStringLiteral("0,00"));
    item.setText(TRecServizio::Valore, QStringLiteral("0,00"));
    return item.bytes();
}

// Note dated in 2026, matching the `2026.ric` archive and the `openYear("2026")` call in `main`.
QByteArray sampleNote()
{
    TRecRicevuta note;
    note.setText(TRecRicevuta::NumRic, QStringLiteral("1"));
    note.setText(TRecRicevuta::Data, QStringLiteral("09/03/2026"));
    note.setText(TRecRicevuta::DataRitiro, QStringLiteral("11/03/2026"));
    note.setText(TRecRicevuta::OraRitiro, QStringLiteral("17:30"));
    note.setText(TRecRicevuta::LavRigo01, QStringLiteral("Lavanderia Stella"));
    note.setText(TRecRicevuta::LavRigo02, QStringLiteral("Via Garibaldi 5 - Bergamo"));
    note.setText(TRecRicevuta::CliRigo01, QStringLiteral("Rossi Maria"));
    note.setText(TRecRicevuta::CliRigo02, QStringLiteral("Via Roma 12"));
    note.setText(TRecRicevuta::Descrizione(1), QStringLiteral("Lavaggio a secco giacca"));
    note.setText(TRecRicevuta::Importo(1), QStringLiteral("12,50"));
    note.setText(TRecRicevuta::Descrizione(2), QStringLiteral("Stiratura camicia"));
    note.setText(TRecRicevuta::Importo(2), QStringLiteral("3,00"));
    note.setText(TRecRicevuta::Totale, QStringLiteral("15,50"));
    note.setText(TRecRicevuta::DaSaldare, QStringLiteral("No"));
    return note.bytes();
}

// True when the picture at `path` already shows `picture`: the same size and, but for a handful of pixels (a
// text cursor caught blinking), the same pixels. Such a picture is left as it is, so a build does not touch
// the guide's pictures when no screen changed.
bool alreadyShown(const QString& path, const QImage& picture)
{
    // Both sides are converted to RGB32 so a format difference alone does not count. An unreadable
    // file gives a null image whose size differs.
    const QImage stored = QImage(path).convertToFormat(QImage::Format_RGB32);
    const QImage taken = picture.convertToFormat(QImage::Format_RGB32);
    if (stored.size() != taken.size())
        return false;
    constexpr qsizetype kStrayPixels = 64;
    qsizetype differing = 0;
    // Stops scanning rows once the count passes the limit; within a row it may go past 64.
    for (int y = 0; y < taken.height() && differing <= kStrayPixels; ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(stored.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(taken.constScanLine(y));
        for (int x = 0; x < taken.width(); ++x)
            differing += a[x] != b[x];
    }
    return differing <= kStrayPixels;
}

// Shows `screen` at its size (an application screen fills the sample display) and saves its picture.
bool take(QWidget* screen, const QString& path, bool fillsTheDisplay = true)
{
    // Dialogs (login, guide) keep their own size. Other screens leave any maximized state first so
    // the resize holds.
    if (fillsTheDisplay) {
        screen->setWindowState(Qt::WindowNoState);
        screen->resize(kScreen);
    }
    screen->show();
    // A fixed five rounds let layout and pending paints finish before the grab.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    const QImage picture = screen->grab().toImage();
    // An unchanged picture is not saved again, so its file stays untouched.
    const bool saved = alreadyShown(path, picture) || picture.save(path);
    screen->hide();
    if (!saved)
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return saved;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder for the pictures>\n", argv[0]);
        return 2;
    }
    // Set before the `QApplication` is built, like `Italian::prepareProcess`.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Italian::prepareProcess();
    QApplication app(argc, argv);
    Italian::install(app);
    applyApplicationStyle(app);
    const QDir out(QFile::decodeName(argv[1]));
    QDir().mkpath(out.path());

    // The sample archives live in a temporary folder removed when `main` returns. `ProgramFolder`
    // points there so the screens read them.
    QTemporaryDir folder;
    ProgramFolder::setForTesting(folder.path());
    append(ArchivePaths::customers(), TRecCliente::Size, sampleCustomer());
    append(ArchivePaths::priceList(), TRecServizio::Size, sampleItem());
    append(ProgramFolder::file(QStringLiteral("2026.ric")), TRecRicevuta::Size, sampleNote());

    ApplicationScreens screens;
    // `&=` keeps taking the remaining pictures after a failure, while the exit code still reports
    // it.
    bool ok = take(screens.login(), out.filePath(QStringLiteral("accesso.png")), false);
    TfrmAvvio* menu = screens.mainMenu();
    ok &= take(menu, out.filePath(QStringLiteral("menu-principale.png")));
    TfrmGuida guide(menu);
    guide.setGeneralGuide(generalGuide());
    ok &= take(&guide, out.filePath(QStringLiteral("guida-generale.png")), false);

    // Shown before `showRecord` fills it with record 1, then pictured at the display size.
    auto* clienti = static_cast<TfrmClienti*>(menu->applicationScreen(TfrmAvvio::Application::Anagrafica));
    clienti->setWindowState(Qt::WindowNoState);
    clienti->resize(kScreen);
    clienti->show();
    clienti->showRecord(1, sampleCustomer());
    ok &= take(clienti, out.filePath(QStringLiteral("anagrafica-clienti.png")));

    auto* servizi = static_cast<TfrmServizi*>(menu->applicationScreen(TfrmAvvio::Application::Listino));
    servizi->setWindowState(Qt::WindowNoState);
    servizi->resize(kScreen);
    servizi->show();
    servizi->showRecord(1, sampleItem());
    ok &= take(servizi, out.filePath(QStringLiteral("listino-prezzi.png")));

    QWidget* notesMenu = menu->applicationScreen(TfrmAvvio::Application::Note);
    ok &= take(notesMenu, out.filePath(QStringLiteral("menu-note.png")));
    // Each note editor found among the top-level widgets opens the 2026 archive, shows note 1 and
    // is saved to the same file name.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* editor = qobject_cast<TfrmRicevute*>(widget)) {
            editor->openYear(QStringLiteral("2026"));
            editor->setWindowState(Qt::WindowNoState);
            editor->resize(kScreen);
            editor->show();
            editor->showNote(1, sampleNote());
            ok &= take(editor, out.filePath(QStringLiteral("nota-di-tintoria.png")));
        }
    }
    // Exits with 1 if any picture could not be written.
    return ok ? 0 : 1;
}
