#pragma once

#include <QString>

// The customer card's text fields as the screens show them, on the card and in the customer search.
namespace CustomerFields {

// The control that edits a text field (TRecCliente::Cliente to Note): "txt" + the record field's name.
QString controlName(int field);

// The caption beside that control, e.g. "Cognome e nome:".
QString caption(int field);

} // namespace CustomerFields
