#pragma once

#include <QString>

// The software house behind Brisella, as named in the product and information screens.
namespace Vendor {

inline QString name()
{
    return QStringLiteral("Quadrifoglio MX Software");
}

inline QString webSite()
{
    return QStringLiteral("https://www.quadrifogliomx.example/brisella");
}

inline QString contactAddress()
{
    return QStringLiteral("info@quadrifogliomx.example");
}

} // namespace Vendor
