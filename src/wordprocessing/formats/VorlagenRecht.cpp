#include "wordprocessing/formats/VorlagenRecht.h"

#include "shell/RightRefusal.h"
#include "shell/Session.h"
#include "wordprocessing/document/TextFormate.h"

#include <QFileInfo>

bool MayWriteDocument(const QString& path, int format)
{
    const bool vorlage = format == textformat::Vorlage ||
                         QFileInfo(path).suffix().compare(u"brf", Qt::CaseInsensitive) == 0;
    return !vorlage || MayUse(Right::Templates);
}

bool TemplatesOffered()
{
    return Session::Current().Has(Right::Templates);
}
