#pragma once

#include <QIcon>

// The program's own icon, the picture of data/velkortools.svg drawn at the sizes a desktop asks
// for, so that no image plugin is needed to show it.
QIcon appIcon();
