#pragma once

#include "gui/platform/messages.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

class QLabel;
class QWidget;

// Browsing and saving the record on a card screen (note editor, customer card, price-list card).
// The card's controls are the only copy of the record; `lblPosizione` says where it belongs in the
// file (empty for a new record). Each action opens the file, does its work and closes it again.
class CardBrowser : public QObject
{
    Q_OBJECT
public:
    struct Binding
    {
        std::function<QString()> path;                     // the card's file
        int recordSize;                                    // bytes per record
        std::function<void(const QByteArray&)> showRecord; // record -> controls
        std::function<QByteArray()> buildRecord;           // controls -> record
        Messages::Kind saveFailureKind = Messages::Kind::Warning;
    };

    CardBrowser(QWidget* screen, QLabel* lblPosizione, Binding binding);

    void first();
    void previous();
    void next();
    void last();

    // Rewrites the record at lblPosizione, or appends a new one when it is empty, then confirms (unless
    // the caller shows what happened its own way). Returns false (after the archive failure message, a
    // warning unless the binding says otherwise) when the save failed; a record written but not synced
    // leaves lblPosizione on it.
    enum class Confirmation { Shown, Quiet };
    bool save(Confirmation confirmation = Confirmation::Shown);

    // The record count, or -1 after showing the archive failure message as an error.
    qint64 count();

    // 0 when lblPosizione is empty.
    qint64 position() const;

signals:
    // A record was put on the card, or the card's record was stored, at `position`.
    void recordPlaced(qint64 position);

private:
    enum class Move { First, Previous, Next, Last };
    void browse(Move move);
    void read(class TArchivio& archive, qint64 position);

    QWidget* m_screen;
    QLabel* m_lblPosizione;
    Binding m_binding;
};
