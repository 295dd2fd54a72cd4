#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Opens a fresh modal guide window (TfrmGuida) with the title and the paragraphs joined by "\r\n\r\n".
void showGuide(QWidget* parent, const QString& title, const QStringList& paragraphs);

// The general guide of the main menu is made of its own paragraphs with the guides of the applications
// in between. Each application screen contributes its guide paragraphs when it is created; a section
// nobody has contributed is simply left out.
namespace GuideTexts {

enum class Section { Notes, Counter, Statistics, Income, Customers, PriceList };

void setSection(Section section, const QStringList& paragraphs);
QStringList section(Section section);

// The general guide: its first paragraph, then the sections in the order above, then its closing paragraphs.
QString generalTitle();
QStringList general();

} // namespace GuideTexts
