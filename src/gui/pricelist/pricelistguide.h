#pragma once

#include "gui/shared/guide.h"

#include <QString>
#include <QStringList>

// The guide of the price-list card, also part of the program's general guide.
namespace PriceListGuide {

QString title();
QStringList paragraphs();
// The section of the general guide: the title and the paragraphs.
GuideSection section();

} // namespace PriceListGuide
