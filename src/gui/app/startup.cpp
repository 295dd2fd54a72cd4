#include "gui/app/startup.h"

#include "gui/app/dailybackup.h"
#include "gui/app/frmavvio.h"
#include "gui/app/frmcambiapassword.h"
#include "gui/app/frmpassword.h"
#include "gui/customers/frmclienti.h"
#include "gui/notes/frmmenuricevute.h"
#include "gui/notes/frmricevute.h"
#include "gui/platform/shell.h"
#include "gui/pricelist/frmservizi.h"

ApplicationScreens::ApplicationScreens()
{
    m_login = add(std::make_unique<TfrmPassword>());
    auto* avvio = add(std::make_unique<TfrmAvvio>());
    auto* cambiaPassword = add(std::make_unique<TfrmCambiaPassword>(m_login));
    m_login->setChangePasswordScreen(cambiaPassword);
    Shell::setMainMenu(avvio);
    m_backup = std::make_unique<DailyBackup>();
    QObject::connect(m_login, &TfrmPassword::loggedIn, m_backup.get(), &DailyBackup::start);

    // The applications of the main menu.
    Shell::setApplication(Shell::Application::Anagrafica, add(std::make_unique<TfrmClienti>()));
    // The price-list card's search, low-stock list, item print and export are wired by its setters once
    // those screens exist; until then the command stays out of the card's toolbar:
    //   servizi->setSearchOpener(...)        cmdTrova
    //   servizi->setLowStockListOpener(...)  cmdSottoscorta
    //   servizi->setPrintOpener(...)         cmdStampa
    //   servizi->setExportOpener(...)        cmdEsporta
    // An opener receives the card, which takes a chosen item with showItem(position, record).
    Shell::setApplication(Shell::Application::Listino, add(std::make_unique<TfrmServizi>()));
    auto* menuRicevute = add(std::make_unique<TfrmMenuRicevute>());
    auto* ricevute = add(std::make_unique<TfrmRicevute>());
    menuRicevute->setNoteEditor(ricevute);
    Shell::setApplication(Shell::Application::Note, menuRicevute);
    // The note editor's commands that open screens of other areas are wired here, by their setters, once
    // the screen behind them exists; until then the command stays out of the editor's toolbar:
    //   ricevute->setSearchOpener(...)      cmdTrova      the note search
    //   ricevute->setUnpaidListOpener(...)  cmdDaSaldare  the notes still to be paid
    //   ricevute->setOverdueListOpener(...) cmdScaduti    the unpaid notes past their pick-up date
    //   ricevute->setExportOpener(...)      cmdEsporta    the notes export
    // An opener receives the editor: [](TfrmRicevute* editor) { TfrmTrova search(editor); search.run(); }.
}

// Later screens go first, so nothing outlives a screen it points to.
ApplicationScreens::~ApplicationScreens()
{
    while (!m_screens.empty())
        m_screens.pop_back();
}
