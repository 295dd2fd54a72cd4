/*
 * Times a piece of work from construction and decides, at each carryOn call, whether to stay
 * hidden, to start showing, or to refresh. The first call after the delay installs an
 * application-wide event filter and the wait cursor. Later calls show the progress text and let
 * the event loop run, at most every 40 ms, while the filter swallows user input and notes Escape.
 * The destructor undoes both and clears the text, but only if showing began.
 */
#include "gui/platform/longoperation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>

#include <algorithm>

namespace {

// delayMs is shared by every LongOperation, so setDelayForTests changes the delay for all of them.
constexpr int kDefaultDelayMs = 330;
int delayMs = kDefaultDelayMs;

// How often the windows get to paint while the work goes on.
constexpr qint64 kPaintEveryMs = 40;

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    // Close is swallowed with the rest, so no window can be closed while the work runs.
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

} // namespace

LongOperation::LongOperation(std::function<void(const QString&)> showText,
                             std::function<QString(qint64 done, qint64 total)> progressText)
    : m_showText(std::move(showText)), m_progressText(std::move(progressText))
{
    m_running.start();
}

LongOperation::~LongOperation()
{
    // Nothing was installed if the delay never passed, so there is nothing to undo; begin runs at
    // most once, so one restoreOverrideCursor balances it.
    if (!m_showing)
        return;
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    m_showText(QString());
}

QString LongOperation::progressText(const QString& what, qint64 done, qint64 total, const QString& unit)
{
    const QString stop = QStringLiteral(". Premere Esc per interrompere.");
    if (total <= 0)
        return QStringLiteral("%1: %2 %3").arg(what, number(done), unit) + stop;
    // Clamped so a count beyond the total still reads 100; for 45,000 of 100,000, 4,500,000 /
    // 100,000 gives 45.
    const qint64 share = std::min<qint64>(100, done * 100 / total);
    return QStringLiteral("%1: %2% (%3 %4 su %5)").arg(what).arg(share).arg(number(done), unit, number(total)) + stop;
}

QString LongOperation::number(qint64 value)
{
    // The Italian locale is built here rather than taken from the default, so the grouping dot
    // holds whatever locale is current.
    return QLocale(QLocale::Italian, QLocale::Italy).toString(value);
}

void LongOperation::setDelayForTests(int milliseconds)
{
    // A negative value restores the default; 0 shows the progress at the first carryOn call.
    delayMs = milliseconds < 0 ? kDefaultDelayMs : milliseconds;
}

void LongOperation::begin()
{
    m_showing = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    qApp->installEventFilter(this);
}

bool LongOperation::carryOn(qint64 done, qint64 total)
{
    const qint64 elapsed = m_running.elapsed();
    if (!m_showing) {
        // Before the delay the filter is not installed, so no Escape can have been seen and the
        // answer is always true.
        if (elapsed < delayMs)
            return true;
        begin();
    } else if (elapsed - m_lastPainted < kPaintEveryMs) {
        return !m_stopped;
    }
    m_lastPainted = elapsed;
    m_showText(m_progressText(done, total));
    // Letting events run for up to 20 ms is what paints the windows and delivers the keys to
    // eventFilter, where Escape sets m_stopped.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return !m_stopped;
}

bool LongOperation::eventFilter(QObject* watched, QEvent* event)
{
    if (!isUserInput(event->type()))
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        m_stopped = true;
    // Every user input is consumed, Escape included, so none reaches a widget while the work runs.
    return true;
}
