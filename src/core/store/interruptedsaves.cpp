/*
 * Removes the temporary copies that interrupted writes left beside the settings file and the
 * password file.
 */
#include "core/store/interruptedsaves.h"

#include "core/store/inifile.h"
#include "core/store/password.h"
#include "core/store/settings.h"

namespace InterruptedSaves {

void removeLeftovers()
{
    IniFile::removeInterruptedWrites(Settings::filePath());
    IniFile::removeInterruptedWrites(Password::filePath());
}

} // namespace InterruptedSaves
