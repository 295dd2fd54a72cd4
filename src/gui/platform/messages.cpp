/*
 * Builds each message box from a kind. The kind picks the icon and buttons, the text has its
 * carriage returns folded, and the box runs modally with the program's name as its title before
 * the keyboard goes back to the parent. Two process-wide responders, kept in function-local
 * statics, can stand in for the boxes: choice asks the choice responder first, then the general
 * one. NoticeOnceShown holds a notice until the window's native window is exposed, then gives it
 * on the next event-loop turn and deletes itself.
 */
#include "gui/platform/messages.h"

#include "gui/platform/dialogs.h"

#include <QAbstractButton>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Empty until setResponder assigns one; show tests it on every call, so setting it takes effect at
// once.
Messages::Responder& responder()
{
    static Messages::Responder instance;
    return instance;
}

Messages::ChoiceResponder& choiceResponder()
{
    static Messages::ChoiceResponder instance;
    return instance;
}

QString displayText(QString text)
{
    // The order matters: "a\n\r\n\rb" becomes "a\n\n\rb" after the first step and "a\n\nb" after
    // the second, and any lone carriage return left over is then removed.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    text.remove(u'\r');
    return text;
}

QMessageBox::Icon iconFor(Messages::Kind kind)
{
    switch (kind) {
    case Messages::Kind::Information:
        return QMessageBox::Information;
    case Messages::Kind::Warning:
        return QMessageBox::Warning;
    case Messages::Kind::Error:
        return QMessageBox::Critical;
    case Messages::Kind::Question:
    case Messages::Kind::Choice:
        return QMessageBox::Question;
    case Messages::Kind::Plain:
        return QMessageBox::NoIcon;
    }
    // Reached only for a value outside the enumerators, which gets no icon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons buttonsFor(Messages::Kind kind)
{
    switch (kind) {
    case Messages::Kind::Question:
        return QMessageBox::Yes | QMessageBox::No;
    case Messages::Kind::Plain:
        return QMessageBox::Ok;
    // Information, Warning, Error and Choice all get OK and Cancel here.
    default:
        return QMessageBox::Ok | QMessageBox::Cancel;
    }
}

bool show(QWidget* parent, Messages::Kind kind, const QString& text)
{
    // With a responder, no box is built, and the responder's answer is returned as it stands.
    if (responder())
        return responder()(kind, text);
    QMessageBox box(iconFor(kind), QStringLiteral("Brisella"), displayText(text), buttonsFor(kind), parent);
    box.setDefaultButton(kind == Messages::Kind::Question ? QMessageBox::Yes : QMessageBox::Ok);
    // True only for Yes, so every notice returns false, and Cancel or Escape also count as not
    // Yes.
    const bool yes = box.exec() == QMessageBox::Yes;
    Dialogs::returnKeyboardTo(parent);
    return yes;
}

// Waits for the first time a window is on screen, then gives its notice.
class NoticeOnceShown : public QObject
{
public:
    NoticeOnceShown(QWidget* window, Messages::Kind kind, QString text)
        : QObject(window), m_window(window), m_kind(kind), m_text(std::move(text))
    {
        // The caller has already checked that a native window exists; parenting to the widget ties
        // this helper's life to it.
        window->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // An Expose that leaves the window unexposed, such as one for hiding, is ignored; only the
        // first real exposure counts.
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            // Removed at once, so later exposures queue no second notice.
            watched->removeEventFilter(this);
            // After the window has drawn itself, which the expose event is still doing.
            QTimer::singleShot(0, this, [this] {
                Messages::notice(m_window, m_kind, m_text);
                deleteLater();
            });
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    Messages::Kind m_kind;
    QString m_text;
};

} // namespace

namespace Messages {

void noticeOnceShown(QWidget* window, Kind kind, const QString& text)
{
    // A hidden window, one without a native window, or one already on screen gets the notice at
    // once; only a visible window still waiting to be exposed is watched.
    if (!window->isVisible() || !window->windowHandle() || window->windowHandle()->isExposed()) {
        notice(window, kind, text);
        return;
    }
    // Not leaked: the window is its parent, and it deletes itself once the notice is given.
    new NoticeOnceShown(window, kind, text);
}

void information(QWidget* parent, const QString& text)
{
    show(parent, Kind::Information, text);
}

void warning(QWidget* parent, const QString& text)
{
    show(parent, Kind::Warning, text);
}

void error(QWidget* parent, const QString& text)
{
    show(parent, Kind::Error, text);
}

void plain(QWidget* parent, const QString& text)
{
    show(parent, Kind::Plain, text);
}

bool question(QWidget* parent, const QString& text)
{
    return show(parent, Kind::Question, text);
}

void notice(QWidget* parent, Kind kind, const QString& text)
{
    show(parent, kind, text);
}

Answer choice(QWidget* parent, const QString& text)
{
    if (choiceResponder())
        return choiceResponder()(text);
    // The general responder can only answer Yes or No; Cancel comes only from a choice responder
    // or the box.
    if (responder())
        return responder()(Kind::Choice, text) ? Answer::Yes : Answer::No;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Brisella"), displayText(text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("S\u00EC"));
    box.button(QMessageBox::No)->setText(QStringLiteral("No"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Annulla"));
    box.setDefaultButton(QMessageBox::Yes);
    // Escape presses Annulla; any result other than Yes or No, a closed box included, maps to
    // Cancel below.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

void setResponder(Responder newResponder)
{
    // Assigning an empty function brings the real boxes back.
    responder() = std::move(newResponder);
}

void setChoiceResponder(ChoiceResponder newResponder)
{
    choiceResponder() = std::move(newResponder);
}

} // namespace Messages
