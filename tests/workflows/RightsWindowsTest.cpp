// The windows that open from the address window, each with one of the fourteen rights taken
// away: the planner, the favourites manager, the catalogues of keywords, documents and text
// modules and the letter windows grey or refuse what the right guards, and no window opens a
// designer for a user without its right.
#include "SampleLetter.h"
#include "addressfile/formats/Formatkatalog.h"
#include "addressfile/mask/MaskTable.h"
#include "addressfile/range/RecordRange.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "addresswindow/favourites/FavoritenDialog.h"
#include "addresswindow/favourites/FavoritenListe.h"
#include "addresswindow/favourites/FavoritenTabelle.h"
#include "addresswindow/fields/FieldRoles.h"
#include "addresswindow/mask/MaskLoader.h"
#include "appointments/TerminFenster.h"
#include "appointments/TerminNotizEdit.h"
#include "appointments/TerminTabelle.h"
#include "appointments/TerminplanerDoc.h"
#include "foundation/controls/lists/LListCtrl.h"
#include "lookup/AuskunftDienst.h"
#include "lookup/EintragsUebernahme.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/commands/Appointments.h"
#include "resources/commands/Merge.h"
#include "resources/commands/SideWindows.h"
#include "resources/commands/Table.h"
#include "resources/commands/WordProcessor.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Appointments.h"
#include "resources/texts/Directory.h"
#include "resources/texts/Exchange.h"
#include "resources/texts/Printing.h"
#include "resources/texts/SideWindows.h"
#include "resources/texts/Table.h"
#include "resources/texts/Users.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/Session.h"
#include "shell/commands/CommandRouter.h"
#include "sidewindows/catalogue/EintragsKatalogListe.h"
#include "sidewindows/catalogue/TextTabelle.h"
#include "sidewindows/documents/DokumentFenster.h"
#include "sidewindows/documents/DokumentKatalogDialog.h"
#include "sidewindows/keywords/StichwortAenderung.h"
#include "sidewindows/keywords/StichwortFenster.h"
#include "sidewindows/keywords/StichwortKatalogDialog.h"
#include "sidewindows/textmodules/TextbausteinDialog.h"
#include "support/FileChoice.h"
#include "support/ModalDriver.h"
#include "support/app/AppFixture.h"
#include "support/app/RightsHarness.h"
#include "wordprocessing/frame/TextverarbeitungDoc.h"
#include "wordprocessing/merge/Einzelbrief.h"
#include "wordprocessing/merge/MehrfachbriefDialog.h"
#include "wordprocessing/merge/MehrfachbriefDoc.h"
#include "wordprocessing/merge/MehrfachbriefFenster.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <vector>

using RightsWindows = AppFixture;

namespace {

namespace c = command;

// One right with what must be greyed while a user lacks it. An empty list means the right guards
// nothing in that window, and the loops over it then check nothing there, as for Administrator,
// whose three lists are all empty.
struct WindowCase
{
    // The right that LogInWithout takes away for this case. The other fields only say what must
    // follow from that.
    Right right;
    const char* name;
    // The planner's commands that the right guards.
    std::vector<const Command*> planner;
    // The favourites manager's entries.
    std::vector<const Command*> favourites;
    // The entries that both catalogues share, and the assigning of each.
    std::vector<const Command*> catalogue;
    // Assigning is guarded differently in the two catalogues: by Add for keywords and by Change
    // for documents. So it cannot stand in the shared list, and the catalogue test appends
    // CatalogueAssign where the flag is set. The text modules have no such flag.
    bool keywordAssign = false;
    bool documentAssign = false;
};

// The rows are filled by position, in the order right, name, planner, favourites, catalogue,
// keywordAssign, documentAssign. A new field therefore belongs at the end, or every row that
// reaches past it shifts. The row for Change ends in "false, true", which leaves keywords alone
// and guards the assigning of documents.
const std::vector<WindowCase>& Cases()
{
    // Built on the first call and kept, so the tests can hold references to the rows while they
    // loop. An entry may stand under two rights: ListCut is guarded by both Delete and Export, and
    // lacking either one greys it.
    static const std::vector<WindowCase> cases = {
        {Right::Administrator, "Administrator"},
        {Right::Add, "Add", {}, {}, {&c::ListPaste, &c::ListNew, &c::ListDuplicate}, true},
        {Right::Change, "Change", {}, {&c::FavouriteRename}, {&c::ListChange}, false, true},
        {Right::Delete, "Delete", {}, {&c::FavouriteDelete}, {&c::ListCut, &c::ListDelete}},
        {Right::Print,
         "Print",
         {},
         {&c::ListPreview, &c::FavouritePrint, &c::PageSetup, &c::FavouritePrintDirect},
         {&c::ListPreview, &c::ListPrint, &c::PageSetup}},
        {Right::Export, "Export", {}, {}, {&c::ListCut, &c::ListCopy}},
        {Right::Appointments,
         "Appointments",
         {&c::NewAppointment, &c::ChangeAppointment, &c::DeleteAppointment, &c::CopyAppointment,
          &c::PasteAppointment}},
        {Right::OthersAppointments, "OthersAppointments"},
        {Right::Masks, "Masks"},
        {Right::Tables, "Tables"},
        {Right::Lists, "Lists"},
        {Right::Labels, "Labels"},
        {Right::IndexCards, "IndexCards"},
        {Right::Templates, "Templates"},
    };
    return cases;
}

constexpr int kUser = 1; // the user that LogInWithout logs in

// Finds the entry by the command number stored in the action's data, so captions and translations
// do not matter. The first match wins, and null means that the window has no entry for the
// command.
QAction* ActionOf(QWidget& window, const Command& command)
{
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->data().toInt() == command.id)
            return action;
    }
    return nullptr;
}

// Every entry made for a command of the window, greyed or not, by the command's number.
void ExpectEntries(QWidget& window, const std::vector<const Command*>& guarded, bool enabled)
{
    // Called once with all rights and once without the guarded one, so that a greyed entry is
    // known to be greyed by the right and not by something else.
    for (const Command* command : guarded) {
        QAction* action = ActionOf(window, *command);
        // A missing entry ends this function only, and the calling test goes on. ASSERT_TRUE also
        // needs the function to return void.
        ASSERT_TRUE(action) << command->id;
        EXPECT_EQ(action->isEnabled(), enabled) << command->id;
    }
}

// An appointment from 10 to 11 o'clock on the current day, with no record attached yet. The
// planner test later compares the note's text "Vertraulich" with the clipboard, so the two must
// stay the same.
Termin Today(int owner, const QString& subject)
{
    Termin termin;
    termin.subject = subject;
    termin.startDate = QDate::currentDate();
    termin.startTime = QTime(10, 0);
    termin.endDate = termin.startDate;
    termin.endTime = QTime(11, 0);
    termin.ownerNumber = owner;
    termin.note = QStringLiteral("Vertraulich");
    return termin;
}

// The mail merge of the address window over all its records.
MehrfachbriefDoc* OpenMergeOverAll(FensterDoc& adressen)
{
    // The command goes to the active window, so the address window has to come to the front first;
    // a letter may have been there before.
    CMainFrame::Instance()->Activate(adressen);
    // Set up before the command is triggered, because the dialog opens during the trigger and has
    // to be answered from inside it.
    WhenShown<MehrfachbriefDialog>([](MehrfachbriefDialog& dialog) {
        dialog.SetChoice(Datenbereich::Alle);
        dialog.accept();
    });
    CommandRouter::Instance().UpdateStates();
    // A refused command gives null, which the callers catch with ASSERT_TRUE.
    if (!CommandRouter::Instance().Trigger(c::MultipleLetter.id))
        return nullptr;
    // Lets pending events run before the merge document of this address window is looked up.
    QApplication::processEvents();
    return MehrfachbriefDoc::OpenFor(adressen);
}

} // namespace

// Each case runs in two halves: first the appointment bar in the address window, then the planner
// itself. The planner is closed again at the end of the case, so the next right starts without
// one.
TEST_F(RightsWindows, ThePlannerOpensShowsAndCopiesOnlyWhatTheRightsAllow)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    auto table = TerminTabelle::Shared();
    ASSERT_TRUE(table);
    // Both appointments are with the record shown, so its appointment bar lists them too.
    Termin own = Today(kUser, QStringLiteral("Eigener"));
    // Owned by the user number after kUser, which makes it a foreign appointment to the user
    // logged in. The two differ only in owner and subject.
    Termin other = Today(kUser + 1, QStringLiteral("Fremder"));
    for (Termin* termin : {&own, &other}) {
        termin->addressNumber = Doc().CurrentNumber();
        termin->addressFile = Doc().Path();
        ASSERT_TRUE(table->Store(*termin));
    }
    auto* bar = Doc().Frame().findChild<TerminFenster*>();
    ASSERT_TRUE(bar);
    // The command is triggered only for a hidden bar, as the entries and the list are to be
    // checked in a visible one.
    if (!bar->isVisible()) {
        ASSERT_TRUE(Trigger(c::ViewAppointments));
    }

    for (const WindowCase& windowCase : Cases()) {
        SCOPED_TRACE(windowCase.name);
        LogInWithout(windowCase.right);
        // Others' appointments need both rights: lacking right 6 hides them as well as lacking
        // right 7. For the other twelve cases both appointments must show.
        const bool others = windowCase.right != Right::OthersAppointments &&
                            windowCase.right != Right::Appointments;

        // The bar: the others' appointments only with right 7, none and no entry without 6.
        bar->Refresh();
        const bool appointments = windowCase.right != Right::Appointments;
        // Without OthersAppointments the bar shows 1, the user's own; without Appointments it
        // shows 0; in any other case 2.
        EXPECT_EQ(bar->Shown().size(), others ? 2u : appointments ? 1u : 0u);
        // Changing, deleting and copying need a selection, so everything listed is selected before
        // the menu is asked for. Otherwise an entry could be grey for want of a row.
        bar->List().selectAll();
        // The menu comes back as a map from an entry's text to whether it is enabled. Pasting is
        // left out of the check below.
        const auto entries =
            PopUp([bar] { emit bar->List().customContextMenuRequested(QPoint(2, 2)); });
        for (const Command* command : {&c::NewAppointment, &c::ChangeAppointment,
                                       &c::DeleteAppointment, &c::CopyAppointment}) {
            ASSERT_TRUE(entries.count(command->MenuText())) << command->id;
            EXPECT_EQ(entries.at(command->MenuText()), appointments) << command->id;
        }

        // Without the right no planner opens, and the refusal is said once. To test the commands
        // as well, the planner is then opened with full rights, and the right is taken away
        // afterwards while it stays open.
        if (windowCase.right == Right::Appointments) {
            Messages().Expect(text::AppointmentNotAllowed);
            EXPECT_FALSE(TerminplanerDoc::Open());
            EXPECT_TRUE(Messages().Done());
            EXPECT_TRUE(Documents::OfKind(DocumentKind::Planner).empty());
            // A planner opened before cannot be worked in either.
            LogInWithout(Right::None);
        }
        TerminplanerDoc* planner = TerminplanerDoc::Open();
        ASSERT_TRUE(planner);
        // For the case without Appointments this takes the right away under an open planner. In
        // the other cases the same login is simply repeated.
        LogInWithout(windowCase.right);
        CommandRouter& router = CommandRouter::Instance();
        // What only the right keeps closed says so; what has nothing to work on besides only
        // beeps.
        SetMessageHook([](const Message& message) {
            EXPECT_EQ(message.id, text::AppointmentNotAllowed.id);
            EXPECT_EQ(message.text, text::AppointmentNotAllowed.Str());
            return Answer::Ok;
        });
        for (const Command* command : windowCase.planner) {
            // The states are worked out anew before each query, so that IsEnabled does not answer
            // from the login before.
            router.UpdateStates();
            EXPECT_FALSE(router.IsEnabled(command->id)) << command->id;
            EXPECT_FALSE(router.Trigger(command->id)) << command->id;
        }
        Messages().Install();

        // The others' appointments come only with right 7, even when all users are asked for.
        auto* all = planner->findChild<QCheckBox*>(QStringLiteral("AlleBenutzer"));
        ASSERT_TRUE(all);
        // Only the lack of right 7 greys the box. Without right 6 it stays enabled, yet the list
        // below still holds just the user's own appointment.
        EXPECT_EQ(all->isEnabled(), windowCase.right != Right::OthersAppointments);
        // setChecked also works on a greyed box. This way the list itself must hold the others'
        // appointments back, not merely the box that asks for them.
        all->setChecked(true);
        planner->Refresh();
        // The planner opened beforehand still shows 1 appointment without right 6, where the bar
        // shows 0.
        ASSERT_EQ(planner->Shown().size(), others ? 2u : 1u);
        if (!others) {
            EXPECT_EQ(planner->Shown().front().subject, QStringLiteral("Eigener"));
        }

        // The note leaves the planner only with the right to copy.
        planner->List().SelectRow(0);
        TerminNotizEdit& note = planner->Note();
        ASSERT_EQ(note.toPlainText(), QStringLiteral("Vertraulich"));
        note.setFocus();
        note.selectAll();
        // A known text in the clipboard tells a refused copy, which leaves "vorher", from one that
        // emptied or replaced it.
        QApplication::clipboard()->setText(QStringLiteral("vorher"));
        const bool copy = windowCase.right != Right::Export;
        // Two messages, one for Ctrl+C and one for Ctrl+X. They are expected before the keys are
        // pressed, since an unannounced message would not match.
        if (!copy)
            Messages().Expect(text::NoRightToExport).Expect(text::NoRightToExport);
        QTest::keyClick(&note, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(&note, Qt::Key_X, Qt::ControlModifier);
        EXPECT_TRUE(Messages().Done());
        if (copy) {
            EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Vertraulich"));
            // The cut took the text out of the note, and undoing it puts the text back before the
            // planner closes.
            note.undo();
        } else {
            EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("vorher"));
            EXPECT_EQ(note.toPlainText(), QStringLiteral("Vertraulich")) << "cut keeps the text";
            // With text selected, Qt's edit menu would offer copy and cut, so grey entries here
            // can only come from the right.
            note.selectAll();
            const auto menu = PopUp([&note] {
                QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                                        note.viewport()->mapToGlobal(QPoint(2, 2)));
                // Sent to the viewport, because a text edit receives its mouse and context menu
                // events there and not on its frame.
                QCoreApplication::sendEvent(note.viewport(), &event);
            });
            ASSERT_TRUE(menu.count(QStringLiteral("edit-copy")));
            EXPECT_FALSE(menu.at(QStringLiteral("edit-copy")));
            EXPECT_FALSE(menu.at(QStringLiteral("edit-cut")));
        }
        // The cut and its undo have touched the document, so it is marked unchanged before the
        // planner is closed.
        note.document()->setModified(false);
        // Full rights come back before closing, so that the clean-up does not depend on the right
        // under test.
        LogInWithout(Right::None);
        EXPECT_TRUE(planner->CloseFile(true));
        QApplication::processEvents();
    }
    QApplication::clipboard()->clear();
}

TEST_F(RightsWindows, TheFavouritesManagerGreysAndRefusesWhatTheRightGuards)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    // The record number is written as eight digits with leading zeros; record 12 becomes
    // "00000012".
    const QString number = QStringLiteral("%1").arg(Doc().CurrentNumber(), 8, 10, QChar(u'0'));
    // Two favourites are needed, as a drag to another place means nothing with one row. Both point
    // to the same record, so they differ only by label.
    ASSERT_TRUE(FavoritenTabelle::Save({{QStringLiteral("Anna"), number, Doc().Path()},
                                        {QStringLiteral("Bernd"), number, Doc().Path()}}));
    for (const WindowCase& windowCase : Cases()) {
        SCOPED_TRACE(windowCase.name);
        // The counter-check with full rights, in a dialog of its own that is gone before the login
        // changes. The dialog for the refusals is created only after the right is taken away.
        LogInWithout(Right::None);
        {
            // Renaming wants one favourite selected.
            FavoritenDialog manager;
            manager.List().SelectRow(0);
            manager.show();
            ExpectEntries(manager, windowCase.favourites, true);
            // With the right, entries dragged below the others go there, to be saved.
            if (windowCase.right == Right::Change) {
                // A target of -1 stands for the place behind the last row: Anna moves from row 0
                // to row 1. The signal is emitted directly, which spares a simulated drag.
                emit manager.List().RowsDropped({0}, -1);
                EXPECT_EQ(manager.List().GetItemText(1, 0), u"Anna");
                EXPECT_TRUE(manager.IsChanged());
            }
        }
        LogInWithout(windowCase.right);
        FavoritenDialog manager;
        FavoritenListe* list = &manager.List();
        list->SelectRow(0);
        manager.show();
        ExpectEntries(manager, windowCase.favourites, false);
        if (windowCase.right == Right::Delete) {
            // One message for the Del key in the list and one for calling OnDelete past the greyed
            // entry. Both favourites must still be there afterwards.
            Messages().Expect(text::NotAllowedToDelete).Expect(text::NotAllowedToDelete);
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Delete);
            manager.OnDelete();
            EXPECT_TRUE(Messages().Done());
            EXPECT_EQ(manager.Count(), 2);
        }
        if (windowCase.right == Right::Change) {
            // A label typed in place is dropped, and none can be typed.
            const QString label = list->GetItemText(0, 0);
            // Written straight into the model, which goes round the edit triggers. The label must
            // hold even if some other way leads to a typed text.
            list->model()->setData(list->model()->index(0, 0), QStringLiteral("Neu"));
            EXPECT_EQ(list->GetItemText(0, 0), label);
            EXPECT_FALSE(manager.IsChanged());
            EXPECT_EQ(list->editTriggers(), QAbstractItemView::NoEditTriggers);
            // F2 and a second click on the selected label say why no editor opens, once each.
            list->setFocus();
            list->SelectRow(0);
            Messages().Expect(text::NotAllowedToChange);
            // In the manager's own window, as the user has it: F2 is no key of the address window
            // behind it there.
            manager.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&manager));
            QTest::keyClick(list, Qt::Key_F2);
            EXPECT_TRUE(Messages().Done());
            Messages().Expect(text::NotAllowedToChange);
            // The click has to hit the label of a row that is already selected, as only such a
            // click would start editing in place.
            const QPoint at = list->visualRect(list->model()->index(0, 0)).center();
            list->SelectRow(0);
            // A click apart from any before: no double click.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at,
                              QApplication::doubleClickInterval() + 100);
            EXPECT_TRUE(Messages().Done());
            // Qt's item views open an editor after a click on a selected item only once the double
            // click time has passed. Checking earlier would find no editor even if one were about
            // to open.
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            EXPECT_EQ(list->indexWidget(list->model()->index(0, 0)), nullptr);
            EXPECT_EQ(list->findChild<QLineEdit*>(), nullptr);
            // Nor are they put in another order to be saved.
            Messages().Expect(text::NotAllowedToChange);
            // The same drag that moved Anna in the counter-check above; here row 0 keeps its label
            // and the manager stays unchanged.
            emit list->RowsDropped({0}, -1);
            EXPECT_TRUE(Messages().Done());
            EXPECT_EQ(list->GetItemText(0, 0), label);
            EXPECT_FALSE(manager.IsChanged());
        }
        if (windowCase.right == Right::Print) {
            // Both handlers are called directly, past the greyed entries, so each has to check the
            // right itself and say so once.
            Messages().Expect(text::NotAllowedToPrint).Expect(text::NotAllowedToPrint);
            manager.OnPrint(true);
            manager.OnPrintPreview();
            EXPECT_TRUE(Messages().Done());
        }
        manager.hide();
    }
    LogInWithout(Right::None);
}

// A letter and the mail merge's letters hold the records' addresses: without the right to print,
// their print entries are greyed, and the key, a trigger and the preview's way say why.
TEST_F(RightsWindows, TheLetterWindowsPrintOnlyWithTheRightToPrint)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    FensterDoc& adressen = Doc();
    // Ties the sample letter to the address file before a letter is opened from it.
    briefvorlage::Merken(adressen.Path(), WriteSampleLetter(Folder()));
    CommandRouter& router = CommandRouter::Instance();
    // For each command the entry must be grey, and the trigger must fail with exactly one message.
    // Ctrl+P is then pressed once for the whole window. The window to test must be the active one,
    // because commands and key both go there.
    const auto expectRefused = [&](const std::vector<const Command*>& commands) {
        for (const Command* command : commands) {
            SCOPED_TRACE(command->id);
            router.UpdateStates();
            ASSERT_FALSE(router.IsEnabled(command->id)) << "greyed";
            Messages().Expect(text::NotAllowedToPrint);
            EXPECT_FALSE(Trigger(*command));
            EXPECT_TRUE(Messages().Done());
        }
        Messages().Expect(text::NotAllowedToPrint);
        Press(Qt::Key_P, Qt::ControlModifier);
        EXPECT_TRUE(Messages().Done());
    };

    LogInWithout(Right::Print);
    ASSERT_TRUE(Trigger(c::SingleLetter));
    // front() on an empty list is undefined, so the list is tested first and a missing letter
    // becomes a null that the assertion reports.
    auto* letter = Documents::OfKind(DocumentKind::Letter).empty()
                       ? nullptr
                       : Documents::OfKind(DocumentKind::Letter).front();
    ASSERT_TRUE(letter);
    expectRefused({&c::TextPrint, &c::ListPreview});
    // Its page set-up is the letter's own layout, not a print.
    router.UpdateStates();
    EXPECT_TRUE(router.IsEnabled(c::TextPageSetup.id));
    letter->CloseFile(false);

    MehrfachbriefDoc* merge = OpenMergeOverAll(adressen);
    ASSERT_TRUE(merge);
    // The merge window has two print commands more than the single letter: direct printing and
    // printing all letters.
    expectRefused({&c::TextPrint, &c::ListPreview, &c::FavouritePrintDirect, &c::PrintAllLetters});
    merge->CloseFile(false);

    // With the right, the entries are there.
    LogInWithout(Right::None);
    // The address window must be active again after the merge is closed, as SingleLetter starts
    // from it.
    CMainFrame::Instance()->Activate(adressen);
    ASSERT_TRUE(Trigger(c::SingleLetter));
    router.UpdateStates();
    EXPECT_TRUE(router.IsEnabled(c::TextPrint.id));
    EXPECT_TRUE(router.IsEnabled(c::ListPreview.id));
    Documents::OfKind(DocumentKind::Letter).front()->CloseFile(false);
}

// A letter saved as a template would be offered to every user as one: without the right to work
// on templates, no save dialog of a letter window offers the type, a name of a template is
// refused in the dialog before anything is asked, and no window writes one.
TEST_F(RightsWindows, WithoutTheTemplatesRightNoLetterWindowWritesATemplate)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    FensterDoc& adressen = Doc();
    const QString vorlage = WriteSampleLetter(Folder());
    briefvorlage::Merken(adressen.Path(), vorlage);
    // A name that does not exist yet, whereas vorlage is an existing template. The test tries to
    // create the one and to overwrite the other.
    const QString target = Folder() + QStringLiteral("/Eigene Vorlage.brf");
    LogInWithout(Right::Templates);
    ASSERT_TRUE(Trigger(c::SingleLetter));
    auto* letter =
        dynamic_cast<TextverarbeitungDoc*>(Documents::OfKind(DocumentKind::Letter).front());
    ASSERT_TRUE(letter);
    // Kept to show at the end that the existing template still has the same bytes.
    const QByteArray before = FileContents(vorlage);
    // The template's own name is refused for the right too, not as a name like the template's.
    for (const QString& name : {target, vorlage}) {
        SCOPED_TRACE(name.toStdString());
        WhenShown<LFileDialog>([this, name](LFileDialog& dialog) {
            for (const QString& filter : dialog.nameFilters())
                EXPECT_FALSE(filter.contains(QStringLiteral("*.brf"))) << filter.toStdString();
            ChooseFile(dialog, name);
            Messages().Expect(text::NotAllowedToDesignTemplates);
            // QFileDialog declares accept as protected; invoking it by name through the
            // meta-object still reaches it, and with it the dialog's own checks.
            QMetaObject::invokeMethod(&dialog, "accept");
            EXPECT_TRUE(Messages().Done());
            EXPECT_TRUE(dialog.isVisible()) << "the dialog stays for another name";
            // The dialog has stayed open after the refusal and must be closed here, or the command
            // that opened it would not return.
            dialog.reject();
        });
        // The command counts as carried out, since its dialog did open, although nothing was
        // saved.
        EXPECT_TRUE(Trigger(c::SaveTextAs));
    }
    // Named without the dialog, the file is refused as well.
    Messages().Expect(text::NotAllowedToDesignTemplates);
    // SaveToFile is reached without any dialog here, so the refusal must also sit in the writing
    // itself. The merge window's SaveLetter is checked in the same way below.
    EXPECT_FALSE(letter->SaveToFile(target, false));
    EXPECT_TRUE(Messages().Done());
    letter->CloseFile(false);

    MehrfachbriefDoc* merge = OpenMergeOverAll(adressen);
    ASSERT_TRUE(merge);
    WhenShown<LFileDialog>([this, target](LFileDialog& dialog) {
        ChooseFile(dialog, target);
        Messages().Expect(text::NotAllowedToDesignTemplates);
        QMetaObject::invokeMethod(&dialog, "accept");
        EXPECT_TRUE(Messages().Done());
        dialog.reject();
    });
    EXPECT_TRUE(Trigger(c::SaveLetterAs));
    Messages().Expect(text::NotAllowedToDesignTemplates);
    EXPECT_FALSE(merge->View().SaveLetter(target, 0));
    EXPECT_TRUE(Messages().Done());
    merge->CloseFile(false);

    // Four attempts on this name, two for each window, must have left no file behind.
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_EQ(FileContents(vorlage), before);
    LogInWithout(Right::None);
}

TEST_F(RightsWindows, TheKeywordDocumentAndTextModuleCataloguesGreyAndRefuseWhatTheRightGuards)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    FensterDoc& doc = Doc();
    auto* keywords = doc.Frame().findChild<StichwortFenster*>();
    auto* documents = doc.Frame().findChild<DokumentFenster*>();
    ASSERT_TRUE(keywords && documents);
    // Two keywords, two linked documents and two text modules give each catalogue at least two
    // rows, enough to select several and to drag one.
    ASSERT_TRUE(keywords->Apply(
        {.keywords = {QStringLiteral("Kunde"), QStringLiteral("Lieferant")}}, true));
    for (const char* name : {"/Angebot.txt", "/Rechnung.txt"}) {
        QFile linked(Folder() + QString::fromLatin1(name));
        ASSERT_TRUE(linked.open(QIODevice::WriteOnly));
        linked.close();
        ASSERT_TRUE(documents->AddDocuments({linked.fileName()}));
    }
    // Removes the text module table when the test ends, also when an assertion leaves it early. It
    // is set up before the table is written for that reason.
    const auto removeModules = qScopeGuard([] { QFile::remove(TextModulePath()); });
    ASSERT_TRUE(WriteTextTable(TextModulePath(), "TEXT", TextbausteinLaenge,
                               {QStringLiteral("Mit freundlichen Grüßen"),
                                QStringLiteral("Sehr geehrte Damen und Herren,")}));
    // Opens the catalogue with the right taken away and every row selected.
    const auto withAll = [](EintragsKatalogDialog& dialog) {
        dialog.List().selectAll();
        dialog.show();
        return dialog.List().GetItemCount();
    };
    for (const WindowCase& windowCase : Cases()) {
        SCOPED_TRACE(windowCase.name);
        // Copies, because assigning is added to one list and not to the other. Without Add, the
        // keywords have four guarded entries and the documents three; without Change, the keywords
        // have one and the documents two.
        std::vector<const Command*> keywordEntries = windowCase.catalogue;
        std::vector<const Command*> documentEntries = windowCase.catalogue;
        if (windowCase.keywordAssign)
            keywordEntries.push_back(&c::CatalogueAssign);
        if (windowCase.documentAssign)
            documentEntries.push_back(&c::CatalogueAssign);
        for (int kind = 0; kind < 3; ++kind) {
            SCOPED_TRACE(kind == 0 ? "keywords" : kind == 1 ? "documents" : "text modules");
            // Builds a new dialog on each call. The test needs two per case, one created with full
            // rights and one after the right is gone.
            const auto open = [&]() -> std::unique_ptr<EintragsKatalogDialog> {
                if (kind == 0)
                    return std::make_unique<StichwortKatalogDialog>(doc, *keywords, nullptr);
                if (kind == 1)
                    return std::make_unique<DokumentKatalogDialog>(doc, *documents, nullptr);
                return std::make_unique<TextbausteinDialog>(TextbausteinDialog::Mode::Maintain,
                                                            nullptr);
            };
            const std::vector<const Command*>& guarded = kind == 0   ? keywordEntries
                                                         : kind == 1 ? documentEntries
                                                                     : windowCase.catalogue;
            LogInWithout(Right::None);
            {
                const auto dialog = open();
                ASSERT_GE(withAll(*dialog), 2);
                // Duplicate and change want one row.
                dialog->List().SelectRow(0);
                // Hidden and shown again, so that the entries are judged for the single selected
                // row and not for the earlier selection of all.
                dialog->hide();
                dialog->show();
                ExpectEntries(*dialog, guarded, true);
            }
            LogInWithout(windowCase.right);
            const auto dialog = open();
            const int rows = withAll(*dialog);
            // Checked first with all rows selected and below with only one. An entry that wants a
            // single row is thus also seen grey when its selection would allow it.
            ExpectEntries(*dialog, guarded, false);
            dialog->List().SelectRow(0);
            dialog->hide();
            dialog->show();
            ExpectEntries(*dialog, guarded, false);
            // The list's own keys: Del deletes, Enter changes the row.
            dialog->List().setFocus();
            if (windowCase.right == Right::Delete) {
                Messages().Expect(text::NotAllowedToDelete);
                QTest::keyClick(&dialog->List(), Qt::Key_Delete);
            } else if (windowCase.right == Right::Change) {
                Messages().Expect(text::NotAllowedToChange);
                QTest::keyClick(&dialog->List(), Qt::Key_Return);
                // Rows dragged to another place in the list: a new order to be saved.
                Messages().Expect(text::NotAllowedToChange);
                // Row 999 lies far behind the last one, so this stands for a drop at the end of
                // the list.
                emit dialog->List().RowsDropped({0}, 999);
            }
            QApplication::processEvents();
            EXPECT_TRUE(Messages().Done());
            // The keys of the entries greyed for the right say why, as the side list's do.
            const struct
            {
                Right right;
                Qt::Key key;
                Qt::KeyboardModifiers modifiers;
                const Text* message;
            } keys[] = {
                {Right::Add, Qt::Key_F2, Qt::NoModifier, &text::NotAllowedToAdd},
                {Right::Add, Qt::Key_F4, Qt::NoModifier, &text::NotAllowedToAdd},
                {Right::Add, Qt::Key_V, Qt::ControlModifier, &text::NotAllowedToAdd},
                {Right::Delete, Qt::Key_X, Qt::ControlModifier, &text::NotAllowedToCut},
                {Right::Export, Qt::Key_X, Qt::ControlModifier, &text::NotAllowedToCut},
                {Right::Export, Qt::Key_C, Qt::ControlModifier, &text::NoRightToExport},
            };
            for (const auto& key : keys) {
                if (key.right != windowCase.right)
                    continue;
                SCOPED_TRACE(QKeySequence(key.key | key.modifiers).toString().toStdString());
                dialog->List().SelectRow(0);
                // Gives Ctrl+V something to paste, so that the refusal cannot be put down to an
                // empty clipboard. It is set anew for every key, as is the selected row.
                QApplication::clipboard()->setText(u"S\x1eNeu"_qs);
                Messages().Expect(*key.message);
                QTest::keyClick(&dialog->List(), key.key, key.modifiers);
                QApplication::processEvents();
                EXPECT_TRUE(Messages().Done());
            }
            // After all keys and drags of the case the list must have its old number of rows and
            // nothing to save.
            EXPECT_EQ(dialog->List().GetItemCount(), rows);
            EXPECT_FALSE(dialog->IsModified());
            dialog->hide();
        }
    }
    LogInWithout(Right::None);
}

TEST_F(RightsWindows, AFileWithoutANameFieldOffersTheMaskDesignerOnlyWithItsRight)
{
    const QString path = WriteSample(3);
    // The sample's own mask is loaded and written back with the three name roles set to 0. The
    // fields stay, but none counts as a name any more. This must happen before Start, which opens
    // the file with its mask.
    std::vector<MaskObject> objects = MaskLoader::Load(path).objects;
    for (MaskObject& object : objects) {
        if (object.role == role::Name1 || object.role == role::Name2 ||
            object.role == role::Surname)
            object.role = 0;
    }
    ASSERT_TRUE(WriteMaskTable(path, objects));
    ASSERT_TRUE(Start({path}));
    Teilnehmer entry;
    entry.name = QStringLiteral("Meier");
    entry.place = QStringLiteral("Hamburg");
    // The lookup's taking over and the adding to the e-mail address book.
    const std::vector<std::function<void()>> takers = {
        [&] { EXPECT_FALSE(AdoptLookupEntries(Doc(), {entry}, false)); },
        [&] { EXPECT_TRUE(Trigger(c::AddToAddressBook)); },
    };
    for (const auto& take : takers) {
        LogInWithout(Right::None);
        // With the right the message is a question that offers the designer. It is answered with
        // No, so no designer is left open for the check further down.
        Messages().Expect(text::AdoptOfferDesigner, Answer::No);
        take();
        EXPECT_TRUE(Messages().Done());

        LogInWithout(Right::Masks);
        // Without the right another text comes, which only states that the name field is missing,
        // and no designer may be open afterwards.
        Messages().Expect(text::AdoptNoNameField);
        take();
        EXPECT_TRUE(Messages().Done());
        EXPECT_TRUE(Documents::OfKind(DocumentKind::MaskDesigner).empty());
    }
    LogInWithout(Right::None);
}

TEST_F(RightsWindows, AMissingFormatOffersItsDesignerOnlyWithItsRight)
{
    // A format, the command that needs it, and the two messages for its absence: noRight merely
    // informs, offer asks whether to design one. The last field is the designer that must not
    // open.
    struct MissingCase
    {
        Right right;
        const char* name;
        KatalogArt art;
        const Command* command;
        const Text* noRight;
        const Text* offer;
        DocumentKind designer;
    };
    // Lists, labels and index cards share the format designer, each behind its own right, whereas
    // the table layout has a designer of its own.
    const std::vector<MissingCase> cases = {
        {Right::Tables, "Tables", KatalogArt::Tabelle, &c::Table, &text::NoTableLayoutNoRight,
         &text::NoTableLayout, DocumentKind::TableDesigner},
        {Right::Lists, "Lists", KatalogArt::Liste, &c::PrintList, &text::ListFileMissingNoRight,
         &text::ListFileMissingAsk, DocumentKind::FormatDesigner},
        {Right::Labels, "Labels", KatalogArt::Etikett, &c::PrintLabels,
         &text::LabelFileMissingNoRight, &text::LabelFileMissingAsk, DocumentKind::FormatDesigner},
        {Right::IndexCards, "IndexCards", KatalogArt::Karteikarte, &c::PrintIndexCard,
         &text::CardFileMissingNoRight, &text::CardFileMissingAsk, DocumentKind::FormatDesigner},
    };
    const QString path = WriteSample(3);
    // The formats are removed before the file is opened, so that each command finds its own
    // missing.
    for (const MissingCase& missing : cases)
        QFile::remove(Formatkatalog::PathFor(path, missing.art));
    ASSERT_TRUE(Start({path}));
    for (const MissingCase& missing : cases) {
        SCOPED_TRACE(missing.name);
        LogInWithout(Right::None);
        Messages().Expect(*missing.offer, Answer::No);
        // The result is not looked at; what counts is the message and what is open afterwards.
        Trigger(*missing.command);
        EXPECT_TRUE(Messages().Done());

        LogInWithout(missing.right);
        Messages().Expect(*missing.noRight);
        Trigger(*missing.command);
        EXPECT_TRUE(Messages().Done());
        EXPECT_TRUE(Documents::OfKind(missing.designer).empty());
        // Matters most for the table command: without a layout and without the right to make one,
        // the window must stay out of table mode.
        EXPECT_FALSE(Doc().InTableMode());
    }
    LogInWithout(Right::None);
}
