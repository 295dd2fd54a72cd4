/*
 * Base for the card screens. showRecord hands the stored bytes to the subclass's putRecord and
 * then writes the position into its hidden label. The attachment helpers copy consecutive record
 * fields to and from a list of labels. Showing from the menu starts a blank card, and closing
 * returns to the main menu.
 */
#include "gui/widgets/cardscreen.h"

#include "core/store/record.h"
#include "gui/platform/shell.h"

#include <QCloseEvent>
#include <QLabel>
#include <QShowEvent>

void CardScreen::showRecord(qint64 position, const QByteArray& record)
{
    putRecord(record);
    positionLabel()->setText(QString::number(position));
}

void CardScreen::putAttachments(const QList<QLabel*>& labels, const Record& record, int firstField)
{
    // Slot i maps to field firstField + i: with firstField 4 and three labels, fields 4, 5 and 6
    // are used.
    for (int slot = 0; slot < labels.size(); ++slot)
        labels.at(slot)->setText(record.text(firstField + slot));
}

void CardScreen::takeAttachments(const QList<QLabel*>& labels, Record& record, int firstField)
{
    for (int slot = 0; slot < labels.size(); ++slot)
        record.setText(firstField + slot, labels.at(slot)->text());
}

void CardScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Shown again from the main menu: a blank card; a window restored by the desktop keeps its card.
    if (!event->spontaneous())
        newCard();
}

void CardScreen::closeEvent(QCloseEvent* event)
{
    event->accept();
    Shell::returnToMainMenu(this);
}
