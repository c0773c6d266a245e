// A QAction for a command of the program: menu text, tool tip, short-cut and icon.
#pragma once

#include "resources/Command.h"

#include <QIcon>

class QAction;
class QObject;

QIcon CommandIcon(const Command& command);
QAction* MakeAction(const Command& command, QObject* parent);
