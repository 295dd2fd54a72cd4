#pragma once

#include "gui/platform/messages.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>

class QDialog;

// A message box as a test saw it.
struct Shown
{
    Messages::Kind kind;
    QString text;
    bool operator==(const Shown&) const = default;
};

inline char* toString(const Shown& shown)
{
    return QTest::toString(QStringLiteral("(%1) %2").arg(int(shown.kind)).arg(shown.text));
}

// The one fixture base of the GUI tests. While it lives, every message box is recorded instead of shown
// (questions get `answers` in turn, then `answer`) and every address handed to the desktop is recorded
// instead of opened; on request it also answers the modal dialogs and fixes the clock. When it ends, every
// seam of the program (messages, dialogs, desktop open, clock, shell screens) is back to its real state,
// so nothing a test set can reach the next one. Only one lives at a time.
class TestSeams
{
public:
    TestSeams();
    ~TestSeams();
    TestSeams(const TestSeams&) = delete;
    TestSeams& operator=(const TestSeams&) = delete;

    // Puts every seam back to the program's real behaviour.
    static void resetAll();

    // Hands every modal dialog to `handler` instead of showing it (its object name is recorded in
    // `dialogsOpened`); without a handler dialogs are rejected.
    void answerDialogs(std::function<int(QDialog*)> handler = {});

    // Fixes "today" and "now" for the program.
    static void setNow(const QDateTime& moment);

    Shown last() const { return shown.isEmpty() ? Shown{Messages::Kind::Plain, QString()} : shown.last(); }

    // What the user met, in one list: the dialogs opened, then the texts of the messages shown, then the
    // addresses opened.
    QStringList outcome() const
    {
        QStringList met = dialogsOpened;
        for (const Shown& message : shown)
            met.append(message.text);
        return met + opened;
    }

    QList<Shown> shown;
    QList<bool> answers;
    bool answer = true;
    // The answers to the questions with Sì, No and Annulla, in turn, then `choice`.
    QList<Messages::Answer> choices;
    Messages::Answer choice = Messages::Answer::Yes;
    QStringList opened;
    QStringList dialogsOpened;
    std::function<int(QDialog*)> onDialog;
};
