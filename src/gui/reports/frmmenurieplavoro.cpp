/*
 * Entry screen of the income summary. The constructor builds the form and hides the customer
 * button until a search is handed in. It wires Enter to move from the year to the customer, then
 * through the four date boxes to btnVisualizza, and limits each drop-down to day or month values.
 * Each show that the program triggers resets the fields to the current year with empty dates.
 * btnVisualizza shows the waiting label and has IncomeSummary::check validate the fields. It then
 * either reports the refusal and focuses the field at fault, or opens TfrmRiepLavoro modally on
 * that year's .ric archive.
 */
#include "gui/reports/frmmenurieplavoro.h"

#include "core/clock.h"
#include "core/notes/incomesummary.h"
#include "core/store/programfolder.h"
#include "core/store/records.h"
#include "core/store/shorttext.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/messages.h"
#include "gui/reports/dropdownkeys.h"
#include "gui/reports/frmrieplavoro.h"
#include "gui/reports/incomeguides.h"
#include "gui/widgets/enterchain.h"
#include "gui/widgets/keyfilter.h"
#include "gui/widgets/picturebutton.h"
#include "gui/widgets/screenparts.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

#include <exception>

namespace {

// Shows lblAttendere as soon as the mouse button goes down on btnVisualizza.
class PressNotice : public QObject
{
public:
    // The filter's parent is the button, so it dies with it. The filter never consumes the press.
    PressNotice(QWidget* button, QLabel* notice) : QObject(button), m_notice(notice)
    {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The press comes before clicked, which fires on release, so the notice is visible before
        // the slow summary starts.
        if (event->type() == QEvent::MouseButtonPress)
            m_notice->show();
        return QObject::eventFilter(watched, event);
    }

private:
    QLabel* m_notice;
};

} // namespace

void TfrmMenuRiepLavoro::setCustomerSearch(RecordChooser search)
{
    m_customerSearch = std::move(search);
    // An empty chooser hides the button again.
    impCliente->setVisible(bool(m_customerSearch));
}

TfrmMenuRiepLavoro::TfrmMenuRiepLavoro(QWidget* parent) : ApplicationScreen(parent, Qt::Window)
{
    setObjectName(QStringLiteral("TfrmMenuRiepLavoro"));
    setWindowTitle(QStringLiteral(" Brisella - Riepilogo Incassi"));
    setWindowState(Qt::WindowMaximized);
    setupForm(this);
    impCliente->hide();
    wireKeys();
    new PressNotice(btnVisualizza, lblAttendere);
    connect(btnVisualizza, &QPushButton::clicked, this, &TfrmMenuRiepLavoro::showSummary);
    connect(btnEsci, &QPushButton::clicked, this, &QWidget::close);
    connect(impCliente, &QToolButton::clicked, this, &TfrmMenuRiepLavoro::chooseCustomer);
}

void TfrmMenuRiepLavoro::wireKeys()
{
    KeyFilter::digitsOnly(txtAnno);
    EnterChain::onEnter(txtAnno, [this] { txtCliente->setFocus(Qt::TabFocusReason); });
    EnterChain::onEnter(txtCliente, [this] { txtGiornoInizio->setFocus(Qt::TabFocusReason); });
    connect(txtAnno, &QLineEdit::textChanged, this, &TfrmMenuRiepLavoro::showYear);
    connect(txtAnno, &QLineEdit::editingFinished, this, &TfrmMenuRiepLavoro::showYear);

    // The two lists pair up by index: Enter in each box moves focus to the widget at the same
    // place in next, so the end month leads to btnVisualizza.
    const QList<QComboBox*> boxes = {txtGiornoInizio, txtMeseInizio, txtGiornoFine, txtMeseFine};
    const QList<QWidget*> next = {txtMeseInizio, txtGiornoFine, txtMeseFine, btnVisualizza};
    for (int i = 0; i < boxes.size(); ++i) {
        QWidget* target = next.at(i);
        // Even indices are the two day boxes and odd indices the two month boxes, and that decides
        // which check each box gets.
        const bool dayBox = i % 2 == 0;
        DropDownKeys::install(
            boxes.at(i), [target] { target->setFocus(Qt::TabFocusReason); },
            dayBox ? std::function<bool(const QString&)>(IncomeSummary::isDayText)
                   : std::function<bool(const QString&)>(IncomeSummary::isMonthName));
    }
    EnterChain::onEnter(btnVisualizza, [this] { btnVisualizza->click(); });
    EnterChain::onEnter(btnEsci, [this] { btnEsci->click(); });
    EnterChain::onEnter(impCliente, [this] { impCliente->click(); });
    EnterChain::tabOrder({txtAnno, txtCliente, impCliente, txtGiornoInizio, txtMeseInizio, txtGiornoFine, txtMeseFine,
                          btnVisualizza, btnEsci});
}

void TfrmMenuRiepLavoro::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A spontaneous show, such as one coming from the window system, keeps what was entered. Only
    // a show triggered by the program resets the fields.
    if (event->spontaneous())
        return;
    txtCliente->clear();
    for (QComboBox* box : {txtGiornoInizio, txtMeseInizio, txtGiornoFine, txtMeseFine}) {
        box->setCurrentIndex(-1);
        box->clearEditText();
    }
    // The year defaults to the current year, and showYear copies it into the year labels of both
    // dates.
    txtAnno->setText(Clock::today().toString(QStringLiteral("yyyy")));
    showYear();
    lblAttendere->hide();
    txtCliente->setFocus(Qt::OtherFocusReason);
}

void TfrmMenuRiepLavoro::showYear()
{
    // Runs on every edit and at the end of editing, so both year labels always show the trimmed
    // year.
    const QString year = ShortText::trimmed(txtAnno->text());
    lblAnnoInizio->setText(year);
    lblAnnoFine->setText(year);
}

void TfrmMenuRiepLavoro::chooseCustomer()
{
    if (!m_customerSearch)
        return;
    // An empty optional means nothing was chosen, and the field is left as it was. Otherwise the
    // record's bytes are read as a customer and its Cliente text becomes the filter.
    if (const std::optional<ChosenRecord> chosen = m_customerSearch(this))
        txtCliente->setText(TRecCliente(chosen->bytes).text(TRecCliente::Cliente));
}

void TfrmMenuRiepLavoro::showSummary()
{
    lblAttendere->show();
    // Any std::exception thrown while checking or showing the summary becomes the
    // inaccessible-archive warning. The waiting label is hidden whatever the outcome.
    try {
        checkAndShow();
    } catch (const std::exception&) {
        Messages::warning(this, IncomeSummary::kInaccessibleArchiveMessage);
    }
    lblAttendere->hide();
}

void TfrmMenuRiepLavoro::checkAndShow()
{
    // They are cleared first, so if check throws, no dates from an earlier request are left
    // behind.
    lblDataInizio->clear();
    lblDataFine->clear();
    const IncomeSummary::Checked checked = IncomeSummary::check(
        {txtAnno->text(), txtGiornoInizio->currentText(), txtMeseInizio->currentText(), lblAnnoInizio->text(),
         txtGiornoFine->currentText(), txtMeseFine->currentText(), lblAnnoFine->text()});
    // The composed dates are stored even when the request is refused.
    lblDataInizio->setText(checked.startText);
    lblDataFine->setText(checked.endText);
    if (checked.refusal) {
        // It is hidden before the message, so the waiting notice does not stay behind the message
        // box.
        lblAttendere->hide();
        if (checked.refusal->plainBox)
            Messages::plain(this, checked.refusal->message);
        else
            Messages::warning(this, checked.refusal->message);
        focusOn(checked.refusal->focus);
        return;
    }
    // The archive is the trimmed year followed by .ric, inside the program folder.
    lblFile->setText(ProgramFolder::file(ShortText::trimmed(txtAnno->text()) + QStringLiteral(".ric")));
    // The summary gets the customer filter, both composed dates and the archive path;
    // Dialogs::exec returns once it is closed.
    TfrmRiepLavoro summary({txtCliente->text(), lblDataInizio->text(), lblDataFine->text(), lblFile->text()}, this);
    Dialogs::exec(&summary);
}

void TfrmMenuRiepLavoro::focusOn(IncomeSummary::Focus focus)
{
    using IncomeSummary::Focus;
    QWidget* target = nullptr;
    switch (focus) {
    case Focus::Year:
        target = txtAnno;
        break;
    case Focus::StartDay:
        target = txtGiornoInizio;
        break;
    case Focus::StartMonth:
        target = txtMeseInizio;
        break;
    case Focus::EndDay:
        target = txtGiornoFine;
        break;
    case Focus::EndMonth:
        target = txtMeseFine;
        break;
    // Unchanged leaves target null, so the focus stays where it is.
    case Focus::Unchanged:
        break;
    }
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}

void TfrmMenuRiepLavoro::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintMenuBackground(painter, rect());
}
