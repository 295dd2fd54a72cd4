/*
 * Implements what every card screen shares, on top of the pure virtual parts each card supplies.
 * Records reach the controls only through putRecord: from a list, from a direct call, or from the
 * CardBrowser that setUpBrowser creates with putRecord and buildRecord as its callbacks. The
 * attachment slots move between a Record and the hidden labels by field offset. editAttachments
 * copies the labels into an AttachmentSlots for the attachment screen and writes the result back.
 */
#include "gui/shared/cardscreen.h"

#include "core/store/record.h"
#include "gui/shared/frmallegacartella.h"
#include "gui/widgets/cardbrowser.h"

#include <QLabel>
#include <QShowEvent>

void CardScreen::showRecord(qint64 position, const QByteArray& record)
{
    putRecord(record);
    positionLabel()->setText(QString::number(position));
}

void CardScreen::showRecord(const std::optional<ChosenRecord>& chosen)
{
    if (chosen)
        showRecord(chosen->position, chosen->bytes);
}

void CardScreen::setUpBrowser(std::function<QString()> path, int recordSize, Messages::Kind saveFailureKind)
{
    // The lambdas capture this, so the browser calls the concrete card's own putRecord and
    // buildRecord overrides.
    m_browser = new CardBrowser(this, positionLabel(),
                                {std::move(path), recordSize, [this](const QByteArray& record) { putRecord(record); },
                                 [this] { return buildRecord(); }, saveFailureKind});
}

void CardScreen::putAttachments(const Record& record, int firstField) const
{
    const QList<QLabel*> labels = attachmentLabels();
    // Label k maps to field firstField + k. With firstField 10 and six labels, fields 10 to 12
    // hold the file names and fields 13 to 15 hold the descriptions.
    for (int slot = 0; slot < labels.size(); ++slot)
        labels.at(slot)->setText(record.text(firstField + slot));
}

void CardScreen::takeAttachments(Record& record, int firstField) const
{
    const QList<QLabel*> labels = attachmentLabels();
    for (int slot = 0; slot < labels.size(); ++slot)
        record.setText(firstField + slot, labels.at(slot)->text());
}

void CardScreen::editAttachments(Caller caller)
{
    // Labels 0 to n-1 hold the file names and labels n to 2n-1 the descriptions. With kCount 3,
    // the description of slot 1 is label 4.
    constexpr int n = AttachmentSlots::kCount;
    const QList<QLabel*> labels = attachmentLabels();
    AttachmentSlots current;
    for (int slot = 0; slot < n; ++slot) {
        current.files[size_t(slot)] = labels.at(slot)->text();
        current.descriptions[size_t(slot)] = labels.at(n + slot)->text();
    }
    const std::optional<AttachmentSlots> edited = TfrmAllegaCartella::edit(this, caller, current);
    // Cancelling leaves every label exactly as it was.
    if (!edited)
        return;
    for (int slot = 0; slot < n; ++slot) {
        labels.at(slot)->setText(edited->files[size_t(slot)]);
        labels.at(n + slot)->setText(edited->descriptions[size_t(slot)]);
    }
}

void CardScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Shown again from the main menu: a blank card; a window restored by the desktop keeps its card.
    if (!event->spontaneous())
        newCard();
}
