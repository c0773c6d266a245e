/*
 * Lets the user choose the fields and counts that make two addresses duplicates, and stores them.
 * m_stored holds the definition found on opening, KriteriumFelder holds the edited one, and
 * Changed compares the two. The close command, Escape and the window's close button lead to
 * OnCloseCommand, which ends at once or asks; Enter and the apply command lead to ApplyDefinition.
 * m_closing marks that the end is decided, so that reject and closeEvent let the window go.
 */
#include "sorting/DublettenDialog.h"

#include "addressfile/TableHelpers.h"
#include "addressfile/checks/FeldPruefung.h"
#include "addresswindow/FensterDoc.h"
#include "foundation/FileHelpers.h"
#include "foundation/Messages.h"
#include "foundation/progress/BusyState.h"
#include "platform/DiskSpace.h"
#include "resources/commands/Sorting.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Common.h"
#include "resources/texts/Sorting.h"
#include "shell/ProgramSettings.h"
#include "sorting/DefinitionStore.h"
#include "sorting/KriteriumFelder.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {

const Text kMenuDuplicate{0, u"&Dublette"};
const Text kMenuFields{0, u"&Felder"};
const Text kDuplicateFields{0, u"D&ublettenfelder:"};
const Text kCompareCount{0, u"Anzahl der &Vergleichszeichen:"};

} // namespace

DublettenDialog::DublettenDialog(FensterDoc& doc, QWidget* parent)
    : LMenuDialog(696, parent)
    , m_doc(doc)
{
    setWindowTitle(text::DuplicatesTitle.Str());
    SetEnterAccepts();
    // Entries past the maximum are left out here, so the baseline for Changed holds no more fields
    // than the user may choose.
    for (const DublettenEintrag& entry : DuplicateDefinition(doc.Mask()))
        if (int(m_stored.size()) < Sortierkriterium::kMaximumFields)
            m_stored.push_back({entry.field, entry.count});

    QMenu* duplicate = MenuBar()->addMenu(kMenuDuplicate.Str());
    AddCommand(duplicate, command::DuplicatesClose, [this] { OnCloseCommand(); });
    AddCommand(duplicate, command::DuplicatesApply, [this] { ApplyDefinition(); });
    ToolBar()->addSeparator();
    QMenu* fields = MenuBar()->addMenu(kMenuFields.Str());
    m_insert = AddCommand(fields, command::DuplicatesInsertField, [this] {
        m_fields->InsertField();
        ScheduleUpdate();
    });
    m_remove = AddCommand(fields, command::DuplicatesRemoveField, [this] {
        m_fields->RemoveField();
        ScheduleUpdate();
    });

    m_fields = new KriteriumFelder(FieldListKind::Duplicates, kDuplicateFields.Str(),
                                   kCompareCount.Str(), FormFields(doc), this);
    // The right is asked for at each change, not on opening: a user without it can still look at
    // the definition.
    m_fields->beforeChange = [] { return MayChangeDefinitions(); };
    m_fields->changed = [this] { ScheduleUpdate(); };
    Body()->addWidget(m_fields, 1);
    Body()->addSpacing(8);
    Body()->addWidget(MakeHint(text::DuplicatesHint.Str(), this));
    Body()->addSpacing(4);
    m_ignoreEmpty = new QCheckBox(text::IgnoreEmptyDuplicates.Str(), this);
    m_ignoreEmpty->setChecked(ProgramSettings::Current().duplicateCheckEmpty);
    Body()->addWidget(m_ignoreEmpty);

    // Stored counts above 30 are shown as 30, and the definition then counts as changed.
    m_fields->ShowFields(m_stored);
    // The focus goes to the available fields while there is room for one more, and to the chosen
    // ones once the list is full.
    LFieldListCtrl& first = m_stored.size() < size_t(Sortierkriterium::kMaximumFields)
                                ? m_fields->AvailableList()
                                : m_fields->ChosenList();
    first.SetCurrentEntry(0);
    first.Refill(true);
    first.setFocus();
    resize(620, 460);
}

bool DublettenDialog::Changed() const
{
    // Order counts too: the same fields in another sequence make a changed definition.
    return m_fields->Chosen() != m_stored;
}

void DublettenDialog::UpdateControls()
{
    m_insert->setEnabled(m_fields->CanInsert());
    m_remove->setEnabled(m_fields->CanRemove());
}

bool DublettenDialog::EndedUnchanged()
{
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return true;
    }
    if (Changed())
        return false;
    // Set before reject(), which would otherwise go to OnCloseCommand and from there back into
    // this method.
    m_closing = true;
    reject();
    return true;
}

void DublettenDialog::ApplyDefinition()
{
    if (EndedUnchanged() || !MayChangeDefinitions())
        return;
    // The index is built anew beside the old one: that takes about the file's size.
    if (!CheckRoomForRecord({.path = m_doc.Path(),
                             .kept = text::DuplicatesKeptInDialog,
                             .then = text::DuplicatesApplyAgain},
                            QFileInfo(m_doc.Path()).size()))
        return;
    const DefinitionsStored stored =
        ReplaceDefinitions(m_doc, MaskKind::DuplicateDefinition,
                           DuplicateRecords(m_fields->Chosen()), text::DuplicatesWaitForTheFile);
    if (stored != DefinitionsStored::Stored) {
        // A mask that could not be written or a file in use leaves the dialog open with the chosen
        // fields, as long as the window still has its file.
        if (EndsTheEditor(stored, m_doc)) {
            m_closing = true;
            reject();
        }
        return;
    }
    ShowMessageById(text::DuplicatesDefined, Buttons::Ok, Icon::Information);
    m_closing = true;
    // The base method is named outright, since this class's own accept() would save the setting
    // and apply once more.
    QDialog::accept();
}

void DublettenDialog::accept()
{
    // Enter takes the check box over, then applies.
    ProgramSettings& settings = ProgramSettings::Current();
    // The check box belongs to the program settings, not to the file's definition: it is saved
    // first and stays saved even if storing the definition fails.
    settings.duplicateCheckEmpty = m_ignoreEmpty->isChecked();
    settings.Save();
    ApplyDefinition();
}

void DublettenDialog::OnCloseCommand()
{
    if (EndedUnchanged())
        return;
    switch (ShowMessageById(text::SaveChanges, Buttons::YesNoCancel, Icon::Question)) {
    case Answer::Yes:
        accept();
        break;
    case Answer::No:
        m_closing = true;
        reject();
        break;
    default:
        break;
    }
}

void DublettenDialog::reject()
{
    if (m_closing)
        QDialog::reject();
    else
        OnCloseCommand();
}

void DublettenDialog::closeEvent(QCloseEvent* event)
{
    if (m_closing) {
        event->accept();
        return;
    }
    // The event is refused before the user is asked; if the answer is to end, reject() or
    // QDialog::accept() closes the window.
    event->ignore();
    OnCloseCommand();
}
