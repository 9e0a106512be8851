// A core header that includes a Qt class header.
#include <QString>
