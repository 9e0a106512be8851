// A core header that includes a Qt module header.
#include <QtWidgets/QWidget>
