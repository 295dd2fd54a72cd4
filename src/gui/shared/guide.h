#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// One application's guide: the title its guide window shows and its paragraphs. Each area offers its own
// (NotesGuide, IncomeGuides, PriceListGuide, the customer card's); start-up assembles the general guide.
struct GuideSection
{
    QString title;
    QStringList paragraphs;

    // The title as a heading: without the sentence's closing full stop.
    QString heading() const;
};

// The general guide of the main menu: its opening paragraphs, one section per application under its own
// heading, then its closing paragraphs.
struct GeneralGuide
{
    QString title;
    QStringList opening;
    QList<GuideSection> applications;
    QString closingHeading; // the heading over the closing paragraphs, which belong to no one application
    QStringList closing;

    // Every paragraph in order, the headings left out: the guide window's text.
    QStringList paragraphs() const;
};

// Opens a fresh modal guide window (TfrmGuida) with the title and the paragraphs joined by "\r\n\r\n".
void showGuide(QWidget* parent, const QString& title, const QStringList& paragraphs);
void showGuide(QWidget* parent, const GuideSection& section);

// The same for the general guide, each application's paragraphs shown under its heading.
void showGeneralGuide(QWidget* parent, const GeneralGuide& guide);
