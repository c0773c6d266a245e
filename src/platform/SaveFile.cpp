#include "platform/SaveFile.h"

bool CommitSaveFile(QSaveFile& file, QString* reason)
{
    if (!file.flush()) {
        if (reason)
            *reason = file.errorString();
        file.cancelWriting();
        file.commit(); // removes the temporary file
        return false;
    }
    if (file.commit())
        return true;
    if (reason)
        *reason = file.errorString();
    return false;
}
