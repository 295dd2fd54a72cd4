#pragma once

#include "core/lists/criteria.h"
#include "core/lists/summaryline.h"
#include "core/store/records.h"

#include <QList>
#include <QString>

#include <array>

// The customer lists: the search and the list of customers to call back show one line per customer,
// and hand the chosen customer over to the card, the note editor or the income summary.
namespace CustomerLines {

// Name, telephone, services and card number in columns, then the notes (search) or the open issues
// (recontact list).
const LineLayout& searchLine();
const LineLayout& recontactLine();

// The recontact list shows the customers whose call-back box was ticked when saved.
bool needsRecontact(const char* record);

// The record fields the ten search filters are looked for in, in the order of the filter panel.
constexpr int kFilterCount = 10;
const std::array<TRecCliente::Field, kFilterCount>& filterFields();

// The search over the ten filter texts, as typed, in the order of filterFields().
CriteriaSearch search(const QList<QString>& filterTexts);

// The five customer lines of a dry-cleaning note: name, street, postcode + town + province,
// telephone and fiscal code. The joined lines are not trimmed again.
std::array<QString, 5> noteLines(const TRecCliente& customer);

} // namespace CustomerLines
