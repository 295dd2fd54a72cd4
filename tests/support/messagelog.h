#pragma once

#include "gui/platform/messages.h"

#include <QList>
#include <QString>
#include <QTest>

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

// Records every message box shown while it lives instead of showing it. Questions get the `answers`
// in turn, then `answer`.
struct MessageLog
{
    MessageLog()
    {
        Messages::setResponder([this](Messages::Kind kind, const QString& text) {
            shown.append({kind, text});
            return answers.isEmpty() ? answer : answers.takeFirst();
        });
    }
    ~MessageLog() { Messages::setResponder(nullptr); }
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    QList<Shown> shown;
    QList<bool> answers;
    bool answer = true;
};
