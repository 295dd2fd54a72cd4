#pragma once

#include "core/lists/summaryline.h"
#include "gui/shared/summarylistscreen.h"

// What the two customer lists share: the customer archive, sorted lines 1600 pixels wide, built by `line`.
SummaryListSpec customerListSpec(const QString& objectName, const QString& caption, const QString& printTitle,
                                 const LineLayout& line);
