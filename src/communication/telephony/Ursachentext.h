// The status text of a call that has ended, by the cause the line reports.
#pragma once

#include <QString>

QString CauseText(int cause);
