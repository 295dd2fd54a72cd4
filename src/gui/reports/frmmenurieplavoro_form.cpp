/*
 * Builds the entry screen's controls and layout, and stores each control in a field of
 * TfrmMenuRiepLavoroForm. The local helpers make labels tagged with a role property, editable
 * drop-downs that never add items and have no completer, and a group with a day box, a month box
 * and a year label. setupForm stacks the picture and a fixed-width frame in a centred column. The
 * frame holds the instructions, the year and customer rows, the two date groups and the commands.
 * It adds three hidden labels that carry the composed dates and the archive path. Each editable
 * field also gets a focus frame named "eff" plus its name minus the first three letters, so
 * txtAnno's frame is effAnno.
 */
#include "gui/reports/frmmenurieplavoro_form.h"

#include "core/notes/incomesummary.h"
#include "gui/widgets/highlightframe.h"
#include "gui/widgets/picture.h"
#include "gui/widgets/picturebutton.h"
#include "gui/widgets/textbutton.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* label(const QString& name, const QString& text, const char* role, QWidget* parent)
{
    auto* created = new QLabel(text, parent);
    created->setObjectName(name);
    // The role is stored as a QString dynamic property. The heading and the hidden labels pass an
    // empty role.
    created->setProperty("role", QString::fromLatin1(role));
    return created;
}

QComboBox* dropDown(const QString& name, const QStringList& items, int maxLength, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    // The box must be editable because DropDownKeys works on its lineEdit. NoInsert keeps typed
    // text from ever becoming a new item.
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    // At most twelve entries show in the open list before it scrolls.
    box->setMaxVisibleItems(12);
    // The limit comes from dateGroup: 2 characters for a day, 9 for a month name.
    box->lineEdit()->setMaxLength(maxLength);
    // With no completer, the line edit never finishes words by itself, so all choosing by keyboard
    // goes through DropDownKeys.
    box->setCompleter(nullptr);
    return box;
}

// The day box, month box and year label are returned through references straight into the caller's
// form fields.
QGroupBox* dateGroup(QWidget* parent, const QString& name, const QString& title, QComboBox*& day,
                     const QString& dayName, QComboBox*& month, const QString& monthName, QLabel*& year,
                     const QString& yearName)
{
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(name);
    day = dropDown(dayName, IncomeSummary::dayTexts(), 2, group);
    day->setMinimumWidth(70);
    month = dropDown(monthName, IncomeSummary::monthNames(), 9, group);
    month->setMinimumWidth(140);
    // The year label holds only text, which showYear fills from txtAnno.
    year = new QLabel(group);
    year->setObjectName(yearName);

    auto* row = new QHBoxLayout(group);
    row->setSpacing(8);
    // Each caption is named after its box plus "Caption", so txtGiornoInizio's caption is
    // txtGiornoInizioCaption.
    row->addWidget(label(dayName + QStringLiteral("Caption"), QStringLiteral("Giorno:"), "caption", group));
    row->addWidget(day);
    row->addSpacing(10);
    row->addWidget(label(monthName + QStringLiteral("Caption"), QStringLiteral("Mese:"), "caption", group));
    row->addWidget(month);
    row->addSpacing(14);
    row->addWidget(year);
    row->addStretch();
    return group;
}

} // namespace

void TfrmMenuRiepLavoroForm::setupForm(QWidget* screen)
{
    auto* box = new QFrame(screen);
    box->setObjectName(QStringLiteral("requestBox"));
    box->setFixedWidth(720);

    // The picture's parent is the screen, not the frame, so it sits in the outer column above the
    // frame.
    auto* picture =
        new Picture(QStringLiteral("imgTitolo"), QStringLiteral(":/notes/pictures/summary.svg"), QSize(96, 96), screen);
    auto* heading = label(QStringLiteral("titTitolo"), QStringLiteral("Riepilogo incassi per intervalli"), "", box);
    heading->setAlignment(Qt::AlignCenter);

    auto* yearAndCustomer =
        label(QStringLiteral("lblIstruzioni01"),
              QStringLiteral("Indicare l'anno solare di interesse e i dati del cliente (rigo 1)."), "note", box);
    auto* allCustomers = label(QStringLiteral("lblIstruzioni02"),
                               QStringLiteral("Per ottenere il riepilogo delle ricevute rilasciate a tutti i clienti, "
                                              "lasciare in bianco i campi di testo."),
                               "note", box);
    auto* range = label(QStringLiteral("lblIstruzioni03"),
                        QStringLiteral("Indicare l'intervallo di tempo relativo al periodo da riepilogare in base alla "
                                       "data di emissione delle note di tintoria."),
                        "note", box);
    // Word wrap lets the long instructions break within the frame's fixed 720-pixel width.
    for (QLabel* instruction : {yearAndCustomer, allCustomers, range})
        instruction->setWordWrap(true);

    titAnno = label(QStringLiteral("titAnno"), QStringLiteral("Anno:"), "caption", box);
    txtAnno = new QLineEdit(box);
    txtAnno->setObjectName(QStringLiteral("txtAnno"));
    // Four characters hold a year; the screen also limits the field to digits.
    txtAnno->setMaxLength(4);
    txtAnno->setFixedWidth(90);
    txtAnno->setAlignment(Qt::AlignCenter);
    titFiltroRicerca =
        label(QStringLiteral("titFiltroRicerca"), QStringLiteral("Dati cliente (rigo 1):"), "caption", box);
    txtCliente = new QLineEdit(box);
    txtCliente->setObjectName(QStringLiteral("txtCliente"));
    txtCliente->setMaxLength(120);
    impCliente = new PictureButton(QStringLiteral("impCliente"), QStringLiteral(":/notes/pictures/arrow_green.svg"),
                                   QString(), box, 24);
    impCliente->setToolTip(QStringLiteral("Scegli il cliente dall'anagrafica"));

    // Both groups are created on the screen, but adding them to the frame's layout below reparents
    // them into the frame.
    grpDataInizio = dateGroup(screen, QStringLiteral("grpDataInizio"), QStringLiteral(" Data inizio intervallo: "),
                              txtGiornoInizio, QStringLiteral("txtGiornoInizio"), txtMeseInizio,
                              QStringLiteral("txtMeseInizio"), lblAnnoInizio, QStringLiteral("lblAnnoInizio"));
    grpDataFine = dateGroup(screen, QStringLiteral("grpDataFine"), QStringLiteral(" Data fine intervallo: "),
                            txtGiornoFine, QStringLiteral("txtGiornoFine"), txtMeseFine, QStringLiteral("txtMeseFine"),
                            lblAnnoFine, QStringLiteral("lblAnnoFine"));

    btnVisualizza =
        makeTextButton(QStringLiteral("btnVisualizza"), QStringLiteral("Visualizza riepilogo"), box, QSize(190, 36));
    btnEsci = makeTextButton(QStringLiteral("btnEsci"), QStringLiteral("Esci"), box, QSize(110, 36));
    lblAttendere = label(QStringLiteral("lblAttendere"), QStringLiteral("Caricamento riepilogo in corso. Attendere..."),
                         "warning", box);
    // It stays hidden until a press on btnVisualizza or showSummary shows it.
    lblAttendere->hide();
    // These labels belong to no layout and stay hidden; they only hold text that the screen reads
    // back.
    auto hiddenLabel = [screen](const QString& name) {
        QLabel* hidden = label(name, QString(), "", screen);
        hidden->hide();
        return hidden;
    };
    lblDataInizio = hiddenLabel(QStringLiteral("lblDataInizio"));
    lblDataFine = hiddenLabel(QStringLiteral("lblDataFine"));
    lblFile = hiddenLabel(QStringLiteral("lblFile"));

    // The rows have no parent; addLayout below gives them to the frame's layout, which then owns
    // them.
    auto* yearRow = new QHBoxLayout;
    yearRow->addWidget(titAnno);
    yearRow->addWidget(txtAnno);
    yearRow->addStretch();
    auto* customerRow = new QHBoxLayout;
    customerRow->addWidget(titFiltroRicerca);
    customerRow->addWidget(txtCliente, 1);
    customerRow->addWidget(impCliente);
    auto* commands = new QHBoxLayout;
    commands->addWidget(lblAttendere);
    commands->addStretch();
    commands->addWidget(btnVisualizza);
    commands->addWidget(btnEsci);

    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(26, 20, 26, 20);
    layout->setSpacing(10);
    layout->addWidget(heading);
    layout->addWidget(yearAndCustomer);
    layout->addWidget(allCustomers);
    layout->addLayout(yearRow);
    layout->addLayout(customerRow);
    layout->addSpacing(6);
    layout->addWidget(range);
    layout->addWidget(grpDataInizio);
    layout->addWidget(grpDataFine);
    layout->addSpacing(6);
    layout->addLayout(commands);

    // The spare height is split 2 to 3 above and below the picture and frame. With 500 spare
    // pixels, 200 go above and 300 below, so the content sits a little above the middle.
    auto* outer = new QVBoxLayout(screen);
    outer->addStretch(2);
    outer->addWidget(picture, 0, Qt::AlignHCenter);
    outer->addWidget(box, 0, Qt::AlignHCenter);
    outer->addStretch(3);

    // Every field shows the same frame while it has the focus, the four drop-down boxes too.
    for (QWidget* field : {static_cast<QWidget*>(txtAnno), static_cast<QWidget*>(txtCliente),
                           static_cast<QWidget*>(txtGiornoInizio), static_cast<QWidget*>(txtMeseInizio),
                           static_cast<QWidget*>(txtGiornoFine), static_cast<QWidget*>(txtMeseFine)})
        HighlightFrame::attach(field, QStringLiteral("eff") + field->objectName().mid(3));
}
