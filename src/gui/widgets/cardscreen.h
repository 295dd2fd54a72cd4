#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class Record;

// What the application card screens (the customer card, the price-list card) have in common: a blank card
// each time the main menu shows them, the main menu back when they close, a stored record put on the card
// with its position, and the attachment slots carried between the card's labels and the record.
class CardScreen : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Puts a stored record on the card, as browsing does (the lists a card opens hand their chosen record
    // over this way).
    void showRecord(qint64 position, const QByteArray& record);

protected:
    // The card's own parts: a blank new card, a record's fields put on the controls, the hidden position.
    virtual void newCard() = 0;
    virtual void putRecord(const QByteArray& record) = 0;
    virtual QLabel* positionLabel() const = 0;

    // The attachment slots, file names then descriptions, in record order from `firstField`.
    static void putAttachments(const QList<QLabel*>& labels, const Record& record, int firstField);
    static void takeAttachments(const QList<QLabel*>& labels, Record& record, int firstField);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};
