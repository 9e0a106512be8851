// A core header that reaches a backend by a relative path.
#include "../platform/qt/QtPlatform.h"
