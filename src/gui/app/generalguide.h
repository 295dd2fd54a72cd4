#pragma once

#include "gui/shared/guide.h"

// The general guide of the main menu, assembled from the guide section each application's area offers; also
// the content of the user guide document Guida.pdf. Building it creates no screen.
GeneralGuide generalGuide();
