// The temporary-directory helper moved to tests/support/TempDir.h; this name stays for branches still using it.
#pragma once

#include "support/TempDir.h"
