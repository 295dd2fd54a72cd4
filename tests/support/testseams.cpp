/*
 * Installs recording responders for messages, three-way choices and desktop opens; each writes to
 * the fixture's lists and takes its queued answers. resetAll removes these responders together
 * with the dialog, launcher, clock and file-copy seams. A file-level flag allows only one fixture
 * to be alive, and a second construction aborts.
 */
#include "support/testseams.h"

#include "core/backup/filecopy.h"
#include "core/clock.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/tmisc.h"

#include <QDialog>

namespace {

bool g_alive = false;

} // namespace

TestSeams::TestSeams()
{
    if (g_alive)
        qFatal("two test fixtures are alive at once: the inner one would reset the outer one's answers");
    g_alive = true;
    Messages::setResponder([this](Messages::Kind kind, const QString& text) {
        shown.append({kind, text});
        return answers.isEmpty() ? answer : answers.takeFirst();
    });
    Messages::setChoiceResponder([this](const QString& text) {
        shown.append({Messages::Kind::Choice, text});
        return choices.isEmpty() ? choice : choices.takeFirst();
    });
    TMisc::setOpenHandler([this](const QString& url) { opened.append(url); });
}

TestSeams::~TestSeams()
{
    // Every seam is reset before the flag is cleared, so the responders that capture this are gone
    // before the object is.
    resetAll();
    g_alive = false;
}

void TestSeams::resetAll()
{
    Messages::setResponder(nullptr);
    Messages::setChoiceResponder(nullptr);
    Dialogs::resetHandlers();
    TMisc::setOpenHandler(nullptr);
    TMisc::setLauncher({});
    Clock::setForTesting(QDateTime());
    FileCopy::setFailureForTesting(nullptr);
}

void TestSeams::answerDialogs(std::function<int(QDialog*)> handler)
{
    onDialog = std::move(handler);
    // The handler reads onDialog on every call, so a later answerDialogs replaces the behaviour;
    // with no handler, each dialog counts as rejected.
    Dialogs::setExecHandler([this](QDialog* dialog) {
        dialogsOpened.append(dialog->objectName());
        return onDialog ? onDialog(dialog) : int(QDialog::Rejected);
    });
}

void TestSeams::setNow(const QDateTime& moment)
{
    Clock::setForTesting(moment);
}
