/*
 * Builds the guide texts and opens them: GuideSection and GeneralGuide turn their fields into a
 * heading and a paragraph list, and each show function runs a fresh modal TfrmGuida through
 * Dialogs::exec, so the call returns only when the window closes.
 */
#include "gui/shared/guide.h"

#include "gui/platform/dialogs.h"
#include "gui/shared/frmguida.h"

QString GuideSection::heading() const
{
    // Only one trailing full stop goes: "Notes." gives "Notes", and a title without one comes back
    // as it is.
    return title.endsWith(u'.') ? title.chopped(1) : title;
}

QStringList GeneralGuide::paragraphs() const
{
    QStringList all = opening;
    for (const GuideSection& section : applications)
        all += section.paragraphs;
    return all + closing;
}

void showGuide(QWidget* parent, const QString& title, const QStringList& paragraphs)
{
    TfrmGuida guida(parent);
    guida.setGuide(title, paragraphs.join(QStringLiteral("\r\n\r\n")));
    Dialogs::exec(&guida);
}

void showGuide(QWidget* parent, const GuideSection& section)
{
    showGuide(parent, section.title, section.paragraphs);
}

void showGeneralGuide(QWidget* parent, const GeneralGuide& guide)
{
    TfrmGuida guida(parent);
    guida.setGeneralGuide(guide);
    Dialogs::exec(&guida);
}
