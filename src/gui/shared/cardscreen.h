#pragma once

#include "core/lists/archivelines.h"
#include "gui/platform/messages.h"
#include "gui/shared/caller.h"
#include "gui/widgets/applicationscreen.h"

#include <QList>

#include <functional>
#include <optional>

class CardBrowser;
class QLabel;
class Record;

// What the application card screens (the customer card, the price-list card) have in common: a blank card
// each time they are shown, browsing and saving through one CardBrowser, a stored record put on the card with
// its position (also the record a list hands back), and the attachment slots edited in the attachment screen
// and carried between the card's hidden labels and the record.
class CardScreen : public ApplicationScreen
{
    Q_OBJECT

public:
    using ApplicationScreen::ApplicationScreen;

    // Puts a stored record on the card, as browsing does.
    void showRecord(qint64 position, const QByteArray& record);
    // The same for the record a list handed back; nothing when none was chosen.
    void showRecord(const std::optional<ChosenRecord>& chosen);

protected:
    // The card's own parts: a blank new card, record <-> controls, the hidden position, the six hidden
    // attachment labels (file names, then descriptions).
    virtual void newCard() = 0;
    virtual void putRecord(const QByteArray& record) = 0;
    virtual QByteArray buildRecord() const = 0;
    virtual QLabel* positionLabel() const = 0;
    virtual QList<QLabel*> attachmentLabels() const = 0;

    // Creates the card's browser over the file at `path()`, records of `recordSize` bytes; a failed save is
    // told as a message of `saveFailureKind`.
    void setUpBrowser(std::function<QString()> path, int recordSize, Messages::Kind saveFailureKind);
    CardBrowser* browser() const { return m_browser; }

    // The attachment slots, file names then descriptions, in record order from `firstField`.
    void putAttachments(const Record& record, int firstField) const;
    void takeAttachments(Record& record, int firstField) const;
    // Opens the attachment screen for `caller` on the hidden labels; applied slots come back into them.
    void editAttachments(Caller caller);

    void showEvent(QShowEvent* event) override;

private:
    CardBrowser* m_browser = nullptr;
};
