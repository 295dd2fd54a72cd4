/*
 * A fixed-size date picker that opens on today, with today's date in bold red. The hidden
 * lblMemory records which date field of the note editor asked. Importa, Enter and activating a day
 * all go through importDate, which accepts with the selected date only when that marker is one of
 * the two known names.
 */
#include "gui/notes/frmcalendario.h"

#include "core/clock.h"
#include "gui/widgets/dialogflags.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextCharFormat>
#include <QVBoxLayout>

// The marker texts for the issue date and the pick-up date; importDate compares lblMemory against
// them.
const QString TfrmCalendario::kIssueDate = QStringLiteral("ricevute_data");
const QString TfrmCalendario::kPickUpDate = QStringLiteral("ricevute_data_ritiro");

TfrmCalendario::TfrmCalendario(DateField field, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmCalendario"));
    setWindowTitle(QStringLiteral(" Importazione data"));
    setWindowFlags(kFixedDialogFlags);

    lblMemory = new QLabel(this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    // Any field other than Issue gets the pick-up marker.
    lblMemory->setText(field == DateField::Issue ? kIssueDate : kPickUpDate);
    lblMemory->hide();

    lblTitolo = new QLabel(QStringLiteral("Importare una data:"), this);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    lblTitolo->setProperty("role", QStringLiteral("heading"));

    // Read once, so the first selection and the bold mark fall on the same day.
    const QDate today = Clock::today();
    calAppuntamenti = new QCalendarWidget(this);
    calAppuntamenti->setObjectName(QStringLiteral("calAppuntamenti"));
    calAppuntamenti->setGridVisible(true);
    calAppuntamenti->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calAppuntamenti->setFirstDayOfWeek(Qt::Monday);
    calAppuntamenti->setSelectedDate(today);
    QTextCharFormat todayMark;
    todayMark.setFontWeight(QFont::Bold);
    todayMark.setForeground(QColor(0xc6, 0x28, 0x28));
    // Only today's cell gets this format; every other day keeps the calendar's default.
    calAppuntamenti->setDateTextFormat(today, todayMark);

    btnImportaData = new QPushButton(QStringLiteral("Importa"), this);
    btnImportaData->setObjectName(QStringLiteral("btnImportaData"));
    btnImportaData->setDefault(true);
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    for (QPushButton* button : {btnImportaData, btnAnnulla})
        button->setMinimumWidth(100);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnImportaData);
    buttons->addWidget(btnAnnulla);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(10);
    layout->addWidget(lblTitolo);
    layout->addWidget(calAppuntamenti);
    layout->addLayout(buttons);
    // SetFixedSize makes the dialog take its layout's size and keeps the user from resizing it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnImportaData, &QPushButton::clicked, this, &TfrmCalendario::importDate);
    // activated fires on a double-click or on Enter in the calendar, so either imports just as the
    // button does.
    connect(calAppuntamenti, &QCalendarWidget::activated, this, &TfrmCalendario::importDate);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmCalendario::importDate()
{
    // Only the editor's two date fields take a date.
    if (lblMemory->text() != kIssueDate && lblMemory->text() != kPickUpDate)
        return;
    m_chosen = calAppuntamenti->selectedDate();
    accept();
}
