// A core header that includes the in-memory backend.
#include "platform/memory/MemoryPlatform.h"
