// The four identifier checks of the customer card on any text in their fields.
#include "core/checks/checks.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = utf8Of(data, size);
    for (const Checks::Verdict& verdict : {Checks::CheckFiscalCode(text), Checks::CheckVatNumber(text),
                                           Checks::CheckCardNumber(text), Checks::CheckIban(text)})
        FUZZ_REQUIRE(!verdict.text.isEmpty());
    Checks::FiscalCodeCheckCharacter(text);
    Checks::vatOfficeName(text);
    Checks::CardKind(text);
    Checks::IbanRemainder(text);
    return 0;
}
