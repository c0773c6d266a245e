// The status texts of a call that has ended, by the cause the line reports: one text for the fax
// window, and the telephone's texts in the order the call passed through its last states.
#pragma once

#include <QString>
#include <QStringList>

QString CauseText(int cause);

// How the telephone's call ended: by our own hang-up (and whether the dial had reached the
// device by then), else by the cause the line reported.
struct Anrufende
{
    int cause = 0;
    bool ownHangUp = false;
    bool reachedDevice = false;
};

QStringList CallEndTexts(const Anrufende& end);
