#pragma once

#include <QStringList>

// The two-letter province codes offered by the customer card's province boxes, in the order shown.
namespace Provinces {

const QStringList& codes();

} // namespace Provinces
