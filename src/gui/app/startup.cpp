#include "gui/app/startup.h"

#include "gui/app/dailybackup.h"
#include "gui/app/frmavvio.h"
#include "gui/app/frmcambiapassword.h"
#include "gui/app/frmpassword.h"
#include "gui/checks/checkscreens.h"
#include "gui/customers/frmclienti.h"
#include "gui/customers/frmtrovaclienti.h"
#include "gui/notes/frmmenuricevute.h"
#include "gui/notes/frmricevute.h"
#include "gui/platform/shell.h"
#include "gui/pricelist/frmservizi.h"
#include "gui/reports/frmdasaldare.h"
#include "gui/reports/frmexpricevute.h"
#include "gui/reports/frmmenurieplavoro.h"
#include "gui/reports/frmscadutinonsaldati.h"
#include "gui/reports/frmstatistiche.h"
#include "gui/reports/frmtrovaricevute.h"

namespace {

// The note editor opens the note search and the lists of notes anew each time, modally, on the year it
// holds, as their caller; the note chosen there is put on the editor.
template <typename NoteList> void openNoteList(TfrmRicevute* editor)
{
    NoteList list(editor->archivePath(), editor);
    list.setCaller(Caller::NoteEditor);
    list.run();
    if (const std::optional<ChosenRecord>& chosen = list.chosenRecord())
        editor->showNote(chosen->position, chosen->bytes);
}

void openNotesExport(TfrmRicevute* editor)
{
    TfrmExpRicevute exporting(editor->archivePath(), editor);
    exporting.run();
}

RecordChooser customerSearchFor(Caller caller)
{
    return [caller](QWidget* parent) { return TfrmTrovaClienti::choose(parent, caller); };
}

} // namespace

void connectLogin(TfrmPassword* login, std::function<QWidget*()> changePassword, std::function<QWidget*()> mainMenu)
{
    QObject::connect(login, &TfrmPassword::loggedIn, login,
                     [login, mainMenu = std::move(mainMenu)] { Shell::switchScreen(login, mainMenu()); });
    QObject::connect(
        login, &TfrmPassword::changePasswordAsked, login,
        [login, changePassword = std::move(changePassword)] { Shell::switchScreen(login, changePassword()); });
}

ApplicationScreens::ApplicationScreens()
{
    m_login = add(std::make_unique<TfrmPassword>());
    connectLogin(
        m_login, [this] { return changePassword(); }, [this] { return mainMenu(); });
    // The day's copy starts once the main menu is on screen.
    QObject::connect(m_login, &TfrmPassword::loggedIn, m_login, [this] { dailyBackup()->start(); });
}

TfrmCambiaPassword* ApplicationScreens::changePassword()
{
    if (!m_changePassword) {
        m_changePassword = add(std::make_unique<TfrmCambiaPassword>());
        m_changePassword->giveWayTo(m_login);
    }
    return m_changePassword;
}

TfrmAvvio* ApplicationScreens::mainMenu()
{
    if (!m_mainMenu)
        addApplications();
    return m_mainMenu;
}

DailyBackup* ApplicationScreens::dailyBackup()
{
    mainMenu();
    return m_backup.get();
}

void ApplicationScreens::addApplications()
{
    m_mainMenu = add(std::make_unique<TfrmAvvio>());
    m_backup = std::make_unique<DailyBackup>(m_mainMenu);
    const auto application = [this](TfrmAvvio::Application which, ApplicationScreen* screen) {
        m_mainMenu->setApplicationScreen(which, screen);
        screen->giveWayTo(m_mainMenu);
    };

    auto* clienti = add(std::make_unique<TfrmClienti>());
    clienti->setIdentifierChecks(
        {&TfrmCodFisc::openForFiscalCodeField, &TfrmPartitaIva::open, &TfrmCarta::open, &TfrmIban::open});
    application(TfrmAvvio::Application::Anagrafica, clienti);
    application(TfrmAvvio::Application::Listino, add(std::make_unique<TfrmServizi>()));

    auto* menuRicevute = add(std::make_unique<TfrmMenuRicevute>());
    application(TfrmAvvio::Application::Note, menuRicevute);
    auto* ricevute = add(std::make_unique<TfrmRicevute>());
    ricevute->giveWayTo(m_mainMenu);
    menuRicevute->setNoteEditor(ricevute);
    // The notes menu's income links appear once their screens are set.
    auto* statistiche = add(std::make_unique<TfrmStatistiche>());
    statistiche->giveWayTo(m_mainMenu);
    menuRicevute->setStatisticsScreen(statistiche);
    auto* riepilogo = add(std::make_unique<TfrmMenuRiepLavoro>());
    riepilogo->giveWayTo(m_mainMenu);
    riepilogo->setCustomerSearch(customerSearchFor(Caller::IncomeSummary));
    menuRicevute->setIncomeSummaryScreen(riepilogo);

    // The note editor's commands that open the screens of other parts: the note reports and the customers.
    ricevute->setSearchOpener(openNoteList<TfrmTrovaRicevute>);
    ricevute->setUnpaidListOpener(openNoteList<TfrmDaSaldare>);
    ricevute->setOverdueListOpener(openNoteList<TfrmScadutiNonSaldati>);
    ricevute->setExportOpener(openNotesExport);
    ricevute->setCustomerSearch(customerSearchFor(Caller::NoteEditor));
}

// Later screens go first, so nothing outlives a screen it points to.
ApplicationScreens::~ApplicationScreens()
{
    m_backup.reset();
    while (!m_screens.empty())
        m_screens.pop_back();
}
