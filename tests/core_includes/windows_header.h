// A core header that includes Win32, spelled as its SDK spells it.
#include <Windows.h>
