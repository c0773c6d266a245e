#include "search/Kriteriensuche.h"

#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/fields/AuswahlFeld.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "addresswindow/fields/KontrollFeld.h"
#include "foundation/Messages.h"
#include "platform/DiskSpace.h"
#include "platform/Settings.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Common.h"
#include "resources/texts/Search.h"
#include "search/SuchAusdruck.h"
#include "search/SuchLauf.h"
#include "shell/Session.h"

#include <set>
#include <utility>

namespace {

// The value name of a field's last criterion; only field names follow the prefix.
QString ValueName(const FensterDoc& doc, const QString& field)
{
    return QStringLiteral("Filter:") + doc.Path() + u'-' + field;
}

// The criterion a field of the form holds, and whether the field takes part at all.
struct Eingabe
{
    int index = 0;
    QString text;
    QVariant stored; // what the last criteria keep of it
};

std::vector<Eingabe> CollectInput(FensterDoc& doc)
{
    std::vector<Eingabe> input;
    const auto& fields = doc.View().Fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const FensterView::Field& field = fields[i];
        // A hidden field is no criterion, whatever it holds; a field shown twice counts where
        // the user typed.
        if (!field.edit->IsVisibleInMask() || (field.edit->IsShared() && !field.edit->IsChanged()))
            continue;
        Eingabe entry{.index = int(i), .text = {}, .stored = {}};
        if (field.selector) {
            entry.text = field.selector->currentText();
            entry.stored = entry.text;
        } else if (field.checkBox) {
            const Qt::CheckState state = field.checkBox->checkState();
            entry.text = state == Qt::Checked     ? QStringLiteral("Y")
                         : state == Qt::Unchecked ? QStringLiteral("N")
                                                  : QString();
            entry.stored = state == Qt::Checked ? 1 : state == Qt::Unchecked ? 0 : 2;
        } else {
            entry.text = field.edit->Text();
            entry.stored = entry.text;
        }
        entry.text = entry.text.trimmed();
        input.push_back(std::move(entry));
    }
    return input;
}

void FocusRefused(FensterDoc& doc, int index)
{
    FensterView& view = doc.View();
    const EingabeFeld& edit = *view.Fields()[size_t(index)].edit;
    if (edit.Card() != view.CurrentCard())
        view.ShowCard(edit.Card());
    if (QWidget* control = view.ShownControl(index))
        control->setFocus();
}

void StoreLastCriteria(FensterDoc& doc, const std::vector<Eingabe>& input)
{
    Settings settings;
    const QString user = Session::Current().UserName();
    for (const Eingabe& entry : input) {
        const QString field = doc.View().Fields()[size_t(entry.index)].edit->FieldName();
        settings.SetValue(user, ValueName(doc, field), entry.stored);
    }
}

void EndTriState(FensterDoc& doc)
{
    for (FensterView::Field& field : doc.View().Fields()) {
        if (field.checkBox)
            field.checkBox->setTristate(false);
    }
}

} // namespace

bool RunCriteriaSearch(FensterDoc& doc)
{
    if (const auto free = disk::FreeBytes(doc.Path()); free && *free > 0 && *free < 12400) {
        ShowMessageById(text::NotEnoughSpace);
        return false;
    }
    const Verknuepfung joins = Verknuepfung::FromSettings();
    const std::vector<Eingabe> input = CollectInput(doc);
    QStringList terms;
    for (const Eingabe& entry : input) {
        if (entry.text.isEmpty())
            continue;
        const EingabeFeld& edit = *doc.View().Fields()[size_t(entry.index)].edit;
        const auto at = doc.Table()->FieldIndex(edit.FieldName());
        if (!at)
            continue;
        const dbase::Field& field = doc.Table()->Fields()[size_t(*at)];
        const KriteriumTerm term = CriterionTerm(field, edit.FieldName(), entry.text);
        if (term.refused) {
            doc.RefreshStatusAndSortMenu();
            FocusRefused(doc, entry.index);
            return false;
        }
        if (!term.term.isEmpty())
            terms << term.term;
    }
    if (terms.isEmpty()) {
        ShowMessageById(text::NoCriteria);
        doc.View().FocusFirstField();
        doc.RefreshStatusAndSortMenu();
        return false;
    }
    SuchAbfrage query(joins.gruppen);
    query.Add(u'(' + terms.join(Connector(joins.felder)) + u')');
    Suchbeschreibung description;
    description.felder = JoinDescribed(terms, joins.felder);

    switch (RunSearch(doc, query.Text(), description)) {
    case SuchErgebnis::Found:
        StoreLastCriteria(doc, input);
        EndTriState(doc);
        return true;
    case SuchErgebnis::Nothing:
    case SuchErgebnis::Failed:
        doc.SetStatusText(0, text::EnterCriteria);
        doc.View().FocusFirstField();
        return false;
    case SuchErgebnis::Cancelled:
        break;
    }
    doc.SetStatusText(0, text::EnterCriteria);
    return false;
}

void LoadLastCriteria(FensterDoc& doc)
{
    const Settings settings;
    const QString user = Session::Current().UserName();
    std::set<QString> loaded;
    for (FensterView::Field& field : doc.View().Fields()) {
        EingabeFeld& edit = *field.edit;
        if (!edit.IsVisibleInMask())
            continue;
        const QString name = edit.FieldName();
        if (edit.IsShared() && loaded.count(name))
            continue;
        const QString value = ValueName(doc, name);
        if (field.checkBox) {
            const int state = settings.Int(user, value, 2);
            field.checkBox->SetState(state == 1   ? Qt::Checked
                                     : state == 0 ? Qt::Unchecked
                                                  : Qt::PartiallyChecked);
            if (state == 0 || state == 1)
                loaded.insert(name);
            continue;
        }
        const QString text = settings.String(user, value);
        if (text.isEmpty())
            continue;
        if (field.selector)
            field.selector->setCurrentText(text);
        else
            edit.SetText(text);
        edit.SetChanged(true);
        loaded.insert(name);
    }
}
