// A core header that includes a POSIX header.
#include <unistd.h>
