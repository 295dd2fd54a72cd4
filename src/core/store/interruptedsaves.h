#pragma once

// Start-up tidying of the program folder: a copy of the program killed while saving the settings or
// the password leaves its temporary copy (the whole settings file, or the scrambled password) beside
// the file. The next start removes such leftovers.
namespace InterruptedSaves {

void removeLeftovers();

} // namespace InterruptedSaves
