// The criteria that the side bars of an address window hold in criteria entry: the text typed
// into the notes bar, the keywords and documents selected from the catalogues their bars list
// meanwhile, and what is typed into the secondary-address dialog. They are kept with the file's
// last criteria and given back with them.
#pragma once

#include "search/SuchAusdruck.h"
#include "sidewindows/secondary/NebenadresseDialog.h"

#include <functional>
#include <vector>

class FensterDoc;

struct SeitenKriterien
{
    QString notiz;
    std::vector<Eintrag> stichwoerter;
    std::vector<Eintrag> dokumente;
    std::vector<NebenadresseDialog::Kriterium> nebenadressen; // the dialog's fields, typed or not

    static SeitenKriterien Read(FensterDoc& doc);

    // The value name of one part of the last criteria, made by the caller from a name.
    using ValueName = std::function<QString(const QString& name)>;
    void Store(const ValueName& valueName) const;
    // Gives the bars and the dialog the last criteria.
    static void Load(FensterDoc& doc, const ValueName& valueName);
};
