/*
 * Moves the criteria of an address window's side bars into a plain value, and between the settings
 * and the bars. Read() collects what the bars hold, Store() writes it for the current user under
 * names made by the caller's function, and Load() puts stored values back. Store() and Load() must
 * be given matching name functions and share the separator below. A bar that the window lacks is
 * passed over when reading and loading.
 */
#include "search/SeitenKriterien.h"

#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "foundation/LString.h"
#include "platform/Settings.h"
#include "shell/Session.h"
#include "sidewindows/catalogue/EintragsKatalogListe.h"
#include "sidewindows/documents/DokumentFenster.h"
#include "sidewindows/keywords/StichwortFenster.h"
#include "sidewindows/notes/NotizEdit.h"
#include "sidewindows/notes/NotizFenster.h"
#include "sidewindows/secondary/NebenadresseFenster.h"

namespace {

// The names carry a hyphen, which no field name holds, so that they never meet a field's.
const QString kNotes = QStringLiteral("-BEMERKUNG");
const QString kKeywords = QStringLiteral("-STICHWORT");
const QString kDocuments = QStringLiteral("-DOKUMENT");
const QString kSecondary = QStringLiteral("NA-");
const QChar kSeparator(30);

// Trailing blanks go and blank texts are dropped. Mark 1 asks for the entry, where EntryGroup()
// would negate mark 2.
std::vector<Eintrag> Present(const QStringList& texts)
{
    std::vector<Eintrag> entries;
    for (const QString& text : texts) {
        const QString trimmed = LString(text).TrimRight();
        if (!trimmed.isEmpty())
            entries.push_back({.text = trimmed, .mark = 1});
    }
    return entries;
}

// Writes the texts without their marks; nothing is lost, because Present() gives mark 1 to all of
// them.
QString Joined(const std::vector<Eintrag>& entries)
{
    QStringList texts;
    for (const Eintrag& entry : entries)
        texts << entry.text;
    return texts.join(kSeparator);
}

NebenadresseDialog* CriteriaDialog(FensterDoc& doc)
{
    const auto* bar = doc.Frame().findChild<NebenadresseFenster*>();
    return bar ? bar->CriteriaDialog() : nullptr;
}

} // namespace

SeitenKriterien SeitenKriterien::Read(FensterDoc& doc)
{
    SeitenKriterien read;
    if (const auto* bar = doc.Frame().findChild<NotizFenster*>())
        read.notiz = bar->Edit().toPlainText().trimmed();
    if (const auto* bar = doc.Frame().findChild<StichwortFenster*>())
        read.stichwoerter = Present(bar->SelectedKeywords());
    if (const auto* bar = doc.Frame().findChild<DokumentFenster*>())
        read.dokumente = Present(bar->SelectedDocuments());
    if (const NebenadresseDialog* dialog = CriteriaDialog(doc))
        read.nebenadressen = dialog->Criteria();
    return read;
}

// Empty texts are written too, so that they replace the values of an earlier search. A secondary
// field ORT goes under the name made from NA-ORT.
void SeitenKriterien::Store(const ValueName& valueName) const
{
    Settings settings;
    const QString user = Session::Current().UserName();
    settings.SetValue(user, valueName(kNotes), notiz);
    settings.SetValue(user, valueName(kKeywords), Joined(stichwoerter));
    settings.SetValue(user, valueName(kDocuments), Joined(dokumente));
    for (const NebenadresseDialog::Kriterium& criterion : nebenadressen)
        settings.SetValue(user, valueName(kSecondary + criterion.field), criterion.text);
}

void SeitenKriterien::Load(FensterDoc& doc, const ValueName& valueName)
{
    const Settings settings;
    const QString user = Session::Current().UserName();
    if (auto* bar = doc.Frame().findChild<NotizFenster*>())
        bar->Edit().setPlainText(settings.String(user, valueName(kNotes)));
    if (auto* bar = doc.Frame().findChild<StichwortFenster*>()) {
        // An empty setting must give no entry at all; without SkipEmptyParts it would give one
        // empty text, which a row with an empty text would match.
        const QStringList chosen =
            settings.String(user, valueName(kKeywords)).split(kSeparator, Qt::SkipEmptyParts);
        EintragsKatalogListe& list = bar->List();
        for (int row = 0; row < list.GetItemCount(); ++row) {
            // Compared exactly, case included; a stored keyword that the list does not hold is
            // passed over.
            if (chosen.contains(list.GetItemText(row, 0)))
                list.SelectRow(row, true);
        }
    }
    if (auto* bar = doc.Frame().findChild<DokumentFenster*>())
        bar->SelectDocuments(
            settings.String(user, valueName(kDocuments)).split(kSeparator, Qt::SkipEmptyParts));
    if (NebenadresseDialog* dialog = CriteriaDialog(doc)) {
        // The dialog's own fields decide what is read, so a stored value for a field it does not
        // have is ignored.
        for (const NebenadresseDialog::Kriterium& criterion : dialog->Criteria())
            dialog->SetCriterion(criterion.field,
                                 settings.String(user, valueName(kSecondary + criterion.field)));
    }
}
