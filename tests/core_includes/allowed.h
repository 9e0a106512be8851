// A core header that includes only what the core may.
#include <cstdint>
#include "app/KeyTable.h"
#include "platform/Platform.h"
