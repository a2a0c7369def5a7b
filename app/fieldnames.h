#pragma once

#include <QString>

#include "protocol/profileapply.h"

// A field of the device's configuration named as the window names it: the page it is on, as its
// tab reads, and the setting as the page says it ("General Settings > Device name"), translated.
QString fieldDisplayName(const protocol::ProfileItem& item);
