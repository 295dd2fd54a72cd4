#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <functional>

class QWidget;

// A long piece of work done in the user-interface thread (a list filling, a print, an export), asked
// "carry on?" now and then. Once it has run for about a third of a second it shows the busy cursor and its
// progress text, keeps every window painting, holds back the user's clicks and keys (so nothing else starts
// meanwhile) and stops at Escape. Work that ends sooner shows nothing at all.
class LongOperation : public QObject
{
    Q_OBJECT

public:
    // `showText` puts a text where the screen shows its progress (an empty text takes it away);
    // `progressText(done, total)` words the progress (total is 0 when unknown).
    LongOperation(std::function<void(const QString&)> showText,
                  std::function<QString(qint64 done, qint64 total)> progressText);
    ~LongOperation() override;
    LongOperation(const LongOperation&) = delete;
    LongOperation& operator=(const LongOperation&) = delete;

    // False once the user has pressed Escape: the work stops there.
    bool carryOn(qint64 done, qint64 total);
    bool stopped() const { return m_stopped; }
    // Whether the progress showed (the work ran longer than the delay).
    bool showed() const { return m_showing; }

    // "<what>: 45% (45.000 schede su 100.000). Premere Esc per interrompere." (without the share and the
    // total when the total is not known), the unit being "schede" unless told.
    static QString progressText(const QString& what, qint64 done, qint64 total,
                                const QString& unit = QStringLiteral("schede"));
    // A count with the thousands grouped: 1.000.000.
    static QString number(qint64 value);

    // The time before anything shows (tests shorten it); the default is a third of a second.
    static void setDelayForTests(int milliseconds);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void begin();

    std::function<void(const QString&)> m_showText;
    std::function<QString(qint64, qint64)> m_progressText;
    QElapsedTimer m_running;
    qint64 m_lastPainted = 0;
    bool m_showing = false;
    bool m_stopped = false;
};
