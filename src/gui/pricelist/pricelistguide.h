#pragma once

#include <QString>
#include <QStringList>

// The guide of the price-list card, also part of the program's general guide.
namespace PriceListGuide {

QString title();
QStringList paragraphs();

} // namespace PriceListGuide
