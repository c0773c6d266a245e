// The sort menu, the sort-criteria editor and the duplicate definition in the running program,
// on the sample file (sort orders Name, Ort and Firma; duplicates by NACHNAME, VORNAME and PLZ).
#include "addressfile/SystemFields.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/checks/FeldPruefung.h"
#include "addressfile/mask/MaskTable.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/table/FensterTabelle.h"
#include "dbase/ProductionIndex.h"
#include "dbase/Table.h"
#include "foundation/FileHelpers.h"
#include "platform/DiskSpace.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/commands/Sorting.h"
#include "resources/commands/Table.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Application.h"
#include "resources/texts/Common.h"
#include "resources/texts/DesignerDialogs.h"
#include "resources/texts/Sorting.h"
#include "shell/Session.h"
#include "sorting/DefinitionStore.h"
#include "sorting/DublettenDialog.h"
#include "sorting/KriteriumFelder.h"
#include "sorting/SortierkriterienDialog.h"
#include "support/ModalDriver.h"
#include "support/app/AppFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <set>

namespace {

using Sorting = AppFixture;

// Selects the field in the list of available fields and moves it into the chosen ones.
void Choose(KriteriumFelder& fields, const QString& shown)
{
    const auto& entries = fields.AvailableList().Entries();
    for (int row = 0; row < int(entries.size()); ++row) {
        if (entries[size_t(row)].text == shown) {
            fields.AvailableList().SelectRow(row);
            fields.InsertField();
            return;
        }
    }
    ADD_FAILURE() << shown.toStdString();
}

// The sort and duplicate records of a mask, one line each.
QStringList Definitions(const std::vector<MaskObject>& mask)
{
    QStringList lines;
    for (const MaskObject& object : mask)
        if (object.kind == MaskKind::SortDefinition || object.kind == MaskKind::DuplicateDefinition)
            lines << QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(int(object.kind))
                         .arg(object.number, object.text, object.field)
                         .arg(object.rect.width());
    return lines;
}

// The same, as the mask table on disk holds them.
QStringList DefinitionsOnDisk(const QString& path)
{
    auto table = MaskTable::Open(path);
    auto read = table ? table->Read() : std::nullopt;
    return read ? Definitions(*read) : QStringList();
}

std::string TagExpression(FensterDoc& doc, const char* name)
{
    dbase::ProductionIndex* index = doc.Table()->Index();
    const auto tag = index ? index->FindTag(name) : std::nullopt;
    return tag ? index->Definition(*tag).expression : std::string();
}

} // namespace

TEST_F(Sorting, TheSortMenuSwitchesTheOrderAndShowsIt)
{
    ASSERT_TRUE(Start({WriteSample(8)}));
    ASSERT_EQ(
        Doc().Table()->SortNames(),
        (QStringList{QStringLiteral("Name"), QStringLiteral("Ort"), QStringLiteral("Firma")}));
    ASSERT_TRUE(Trigger(Command{command::SortEntry.id + 1, u""}));
    EXPECT_EQ(Doc().Table()->CurrentSort(), u"Ort");
    EXPECT_EQ(Pane(4), u" S: Ort");
    // Entries past the criteria are greyed.
    EXPECT_FALSE(Trigger(Command{command::SortEntry.id + 3, u""}));
}

TEST_F(Sorting, ANewCriterionIsStoredAndBecomesASortEntry)
{
    const QString path = WriteSample(8);
    ASSERT_TRUE(Start({path}));
    WhenShown<SortierkriterienDialog>([this](SortierkriterienDialog& dialog) {
        EXPECT_EQ(dialog.Chooser().count(), 3);
        // "Sortierkriterium:" keeps its distance from its box.
        QApplication::processEvents();
        const QLabel* caption = nullptr;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            caption = label->buddy() == &dialog.Chooser() ? label : caption;
        ASSERT_NE(caption, nullptr);
        const int gap = dialog.Chooser().mapTo(&dialog, QPoint(0, 0)).x() -
                        caption->mapTo(&dialog, QPoint(caption->width(), 0)).x();
        EXPECT_GE(gap, 4);
        dialog.OnNew();
        dialog.NameEdit().setText(QStringLiteral("1. Geburt"));
        Choose(dialog.Fields(), QStringLiteral("Geburtstag"));
        Choose(dialog.Fields(), QStringLiteral("Email"));
        // Enter applies: the name loses what a tag name cannot hold.
        QTest::keyClick(&dialog.NameEdit(), Qt::Key_Return);
        EXPECT_EQ(dialog.Chooser().currentText(), u"Geburt");
        Messages().Expect(text::CriteriaNeedRebuild).Expect(text::CriteriaCreated);
        dialog.CloseAndRebuild();
    });
    ASSERT_TRUE(Trigger(command::SortCriteria));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Doc().Table()->SortNames().size(), 4);
    EXPECT_EQ(TagExpression(Doc(), "GEBURT"), "DTOS(GEBURTSTAG)+UPPER(SUBSTR(EMAIL,1,30))");
    // Kept in the mask with the fields' real names.
    int records = 0;
    for (const MaskObject& object : Doc().Mask()) {
        if (object.kind == MaskKind::SortDefinition && object.text == u"GEBURT") {
            EXPECT_EQ(object.field, records++ == 0 ? u"GEBURTSTAG" : u"EMAIL");
        }
    }
    EXPECT_EQ(records, 2);
    Stop();

    ASSERT_TRUE(Start({path}));
    EXPECT_EQ(Doc().Table()->SortNames().last(), u"Geburt");
}

// Escape and the window's close button end the editors as their close command does: a change
// taken over is not dropped without a word.
TEST_F(Sorting, EscapeAsksBeforeAChangedDefinitionIsDropped)
{
    ASSERT_TRUE(Start({WriteSample(6)}));
    for (const bool escape : {true, false}) {
        const int before = int(Doc().Table()->SortNames().size());
        WhenShown<SortierkriterienDialog>([&](SortierkriterienDialog& dialog) {
            dialog.OnNew();
            dialog.NameEdit().setText(escape ? QStringLiteral("Geburt") : QStringLiteral("Post"));
            Choose(dialog.Fields(), QStringLiteral("Geburtstag"));
            QTest::keyClick(&dialog.NameEdit(), Qt::Key_Return);
            Messages().Expect(text::CriteriaNeedRebuild).Expect(text::CriteriaCreated);
            if (escape)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                dialog.close();
        });
        ASSERT_TRUE(Trigger(command::SortCriteria));
        EXPECT_TRUE(Messages().Done()) << escape;
        EXPECT_EQ(Doc().Table()->SortNames().size(), before + 1) << escape;
    }
    WhenShown<DublettenDialog>([this](DublettenDialog& dialog) {
        KriteriumFelder& fields = *dialog.findChild<KriteriumFelder*>();
        fields.ChosenList().SelectRow(2);
        fields.RemoveField();
        Choose(fields, QStringLiteral("Geburtstag"));
        Messages().Expect(text::SaveChanges, Answer::Yes).Expect(text::DuplicatesDefined);
        QTest::keyClick(&fields.ChosenList(), Qt::Key_Escape);
    });
    ASSERT_TRUE(Trigger(command::DefineDuplicates));
    EXPECT_TRUE(Messages().Done());
    EXPECT_NE(TagExpression(Doc(), "DBL_TAG").find("DTOS(GEBURTSTAG)"), std::string::npos);
}

TEST_F(Sorting, WithoutTheRightToChangeTheEditorChangesNothing)
{
    ASSERT_TRUE(Start({WriteSample(4)}));
    Rights rights;
    rights.set();
    rights.reset(size_t(Right::Change));
    Session::Current().LogIn(Session::Current().UserName(), 1, QString(), {}, rights);
    WhenShown<SortierkriterienDialog>([this](SortierkriterienDialog& dialog) {
        Messages()
            .Expect(text::NotAllowedToChangeTyped)
            .Expect(text::NotAllowedToChangeTyped)
            .Expect(text::NotAllowedToChangeTyped);
        dialog.OnNew();
        dialog.OnDelete();
        // A field moved into the shown criterion goes back.
        const auto before = dialog.Fields().Chosen();
        dialog.Fields().AvailableList().SelectRow(0);
        dialog.Fields().InsertField();
        EXPECT_EQ(dialog.Fields().Chosen(), before);
        EXPECT_EQ(dialog.EditorState(), SortierkriterienDialog::State::Browse);
        dialog.CloseAndRebuild();
    });
    ASSERT_TRUE(Trigger(command::SortCriteria));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Doc().Table()->SortNames().size(), 3);
}

TEST_F(Sorting, TheDuplicateDefinitionTakesTheRightToChangeAndRebuildsTheDuplicateTag)
{
    const QString path = WriteSample(6);
    ASSERT_TRUE(Start({path}));
    const QStringList before = Definitions(Doc().Mask());
    const auto maskOnDisk = [&path] { return DefinitionsOnDisk(path); };
    Rights rights;
    rights.set();
    rights.reset(size_t(Right::Change));
    Session::Current().LogIn(Session::Current().UserName(), 1, QString(), {}, rights);
    // Every way of changing the definition says why it does nothing: the buttons, the lists'
    // keys and the count; and storing it is refused as such.
    WhenShown<DublettenDialog>([this](DublettenDialog& dialog) {
        KriteriumFelder& fields = *dialog.findChild<KriteriumFelder*>();
        const auto shown = fields.Chosen();
        ASSERT_EQ(shown.size(), 3u);
        const auto refused = [&](const char* way, const std::function<void()>& change) {
            Messages().Expect(text::NotAllowedToChangeTyped);
            change();
            EXPECT_TRUE(Messages().Done()) << way;
            EXPECT_EQ(fields.Chosen(), shown) << way;
        };
        refused("button", [&] {
            fields.ChosenList().SelectRow(0);
            fields.RemoveField();
        });
        refused("key", [&] {
            fields.ChosenList().SelectRow(0);
            QTest::keyClick(&fields.ChosenList(), Qt::Key_Left);
        });
        refused("count", [&] {
            fields.ChosenList().SelectRow(0);
            QTest::keyClick(&fields.ChosenList(), Qt::Key_Down);
            ASSERT_TRUE(fields.CountEdit().isEnabled());
            QTest::keyClicks(&fields.CountEdit(), u"5"_qs);
        });
        refused("store", [&] {
            EXPECT_EQ(ReplaceDefinitions(Doc(), MaskKind::DuplicateDefinition, {},
                                         text::DuplicatesWaitForTheFile),
                      DefinitionsStored::NotWritten);
        });
        QTest::keyClick(&fields.ChosenList(), Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    });
    ASSERT_TRUE(Trigger(command::DefineDuplicates));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Definitions(Doc().Mask()), before);
    EXPECT_EQ(maskOnDisk(), before);

    rights.set(size_t(Right::Change));
    Session::Current().LogIn(Session::Current().UserName(), 1, QString(), {}, rights);
    WhenShown<DublettenDialog>([this](DublettenDialog& dialog) {
        KriteriumFelder& fields = *dialog.findChild<KriteriumFelder*>();
        ASSERT_EQ(fields.Chosen().size(), 3u);
        fields.ChosenList().SelectRow(2);
        fields.RemoveField();
        Choose(fields, QStringLiteral("Geburtstag"));
        Messages().Expect(text::DuplicatesDefined);
        // Enter, wherever the focus is, applies.
        QTest::keyClick(&fields.ChosenList(), Qt::Key_Return);
    });
    ASSERT_TRUE(Trigger(command::DefineDuplicates));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(TagExpression(Doc(), "DBL_TAG"),
              "UPPER(SUBSTR(NACHNAME,1,15))+UPPER(SUBSTR(VORNAME,1,10))+DTOS(GEBURTSTAG)");
    const auto definition = DuplicateDefinition(Doc().Mask());
    ASSERT_EQ(definition.size(), 3u);
    EXPECT_EQ(definition[2].field, u"GEBURTSTAG");
}

// Another user has the file open: it cannot be held alone for the rebuild. The refusal said
// neither why nor what to do, and the editor ended: what the user had defined was lost. The
// message says that another user has the file, and the editor stays open with the definitions,
// which are stored once the file is free. Meanwhile mask and index stay as they were.
TEST_F(Sorting, AnotherUsersHoldKeepsTheEditorOpenWithItsDefinitionsUntilTheFileIsFree)
{
    const QString path = WriteSample(4);
    ASSERT_TRUE(Start({path}));
    const QStringList before = Definitions(Doc().Mask());
    const auto maskOnDisk = [&path] { return DefinitionsOnDisk(path); };
    ASSERT_EQ(maskOnDisk(), before);
    std::optional<decltype(dbase::Table::Open(NativePath(path)))> other;
    other.emplace(dbase::Table::Open(NativePath(path)));
    ASSERT_TRUE(*other);
    const auto refused = [&](const Text& whatStays) {
        // The lock is stated once, by 20117; what stays says when to try again.
        return WithPathAfterFirstSentence(text::CannotOpenExclusively.Str(), path) + u"\n\n"_qs +
               whatStays.Str();
    };
    // The status bar, too, shows what it showed before the attempt.
    std::array<QString, 5> panes;
    const auto rememberPanes = [&] {
        for (int pane = 0; pane < 5; ++pane)
            panes[std::size_t(pane)] = Pane(pane);
    };
    const auto unchangedOnDisk = [&] {
        EXPECT_EQ(maskOnDisk(), before);
        for (int pane = 0; pane < 5; ++pane)
            EXPECT_EQ(Pane(pane), panes[std::size_t(pane)]) << pane;
    };
    WhenShown<SortierkriterienDialog>([&](SortierkriterienDialog& dialog) {
        Messages()
            .Expect(text::ReallyDelete)
            .Expect(text::CriteriaNeedRebuild)
            .ExpectContaining(refused(text::CriteriaWaitForTheFile))
            .WhileShown(unchangedOnDisk);
        dialog.OnDelete();
        rememberPanes();
        dialog.CloseAndRebuild();
        ASSERT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.Chooser().count(), 2);
        EXPECT_EQ(Doc().Table()->SortNames().size(), 3);
        other.reset();
        Messages().Expect(text::CriteriaNeedRebuild).Expect(text::CriteriaCreated);
        dialog.CloseAndRebuild();
        EXPECT_FALSE(dialog.isVisible());
    });
    ASSERT_TRUE(Trigger(command::SortCriteria));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Doc().Table()->SortNames(), (QStringList{u"Ort"_qs, u"Firma"_qs}));
    EXPECT_NE(maskOnDisk(), before);

    const QStringList sorted = Definitions(Doc().Mask());
    other.emplace(dbase::Table::Open(NativePath(path)));
    ASSERT_TRUE(*other);
    WhenShown<DublettenDialog>([&](DublettenDialog& dialog) {
        KriteriumFelder& fields = *dialog.findChild<KriteriumFelder*>();
        fields.ChosenList().SelectRow(0);
        fields.RemoveField();
        Messages().ExpectContaining(refused(text::DuplicatesWaitForTheFile)).WhileShown([&] {
            EXPECT_EQ(maskOnDisk(), sorted);
        });
        dialog.ApplyDefinition();
        ASSERT_TRUE(dialog.isVisible());
        EXPECT_EQ(fields.Chosen().size(), 2u);
        other.reset();
        Messages().Expect(text::DuplicatesDefined);
        dialog.ApplyDefinition();
        EXPECT_FALSE(dialog.isVisible());
    });
    ASSERT_TRUE(Trigger(command::DefineDuplicates));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(TagExpression(Doc(), "DBL_TAG"), "UPPER(SUBSTR(VORNAME,1,10))+UPPER(PLZ)");
    Stop();
    ASSERT_TRUE(Start({path}));
    EXPECT_EQ(DuplicateDefinition(Doc().Mask()).size(), 2u);
    EXPECT_EQ(Doc().Table()->SortNames().size(), 2);
}

TEST_F(Sorting, TheEditorRefusesNamelessEmptyAndRepeatedCriteriaAndAnEleventh)
{
    ASSERT_TRUE(Start({WriteSample(4)}));
    WhenShown<SortierkriterienDialog>([this](SortierkriterienDialog& dialog) {
        Messages()
            .Expect(text::CriterionWithoutName)
            .Expect(text::CriterionWithoutFields)
            .Expect(text::CriterionExists)
            .Expect(text::CriterionExists);
        dialog.OnNew();
        Choose(dialog.Fields(), QStringLiteral("Plz"));
        EXPECT_FALSE(dialog.ApplyCriterion());
        dialog.RestoreCriterion();
        dialog.OnNew();
        dialog.NameEdit().setText(QStringLiteral("Leer"));
        EXPECT_FALSE(dialog.ApplyCriterion());
        // Names compare without regard to case; a shorter one is another name.
        dialog.NameEdit().setText(QStringLiteral("ort"));
        Choose(dialog.Fields(), QStringLiteral("Plz"));
        EXPECT_FALSE(dialog.ApplyCriterion());
        dialog.NameEdit().setText(QStringLiteral("Or"));
        EXPECT_TRUE(dialog.ApplyCriterion());
        // Renaming one to another's name is refused the same way.
        dialog.OnChange();
        dialog.NameEdit().setText(QStringLiteral("FIRMA"));
        EXPECT_FALSE(dialog.ApplyCriterion());
        dialog.RestoreCriterion();
        // Typing stops at the ten characters the index holds of a name: a longer one was
        // taken as typed and refused only when applied.
        dialog.OnDuplicate();
        dialog.NameEdit().clear();
        QTest::keyClicks(&dialog.NameEdit(), QStringLiteral("Geschaeftspartner"));
        EXPECT_EQ(dialog.NameEdit().text(), u"Geschaefts");
        EXPECT_TRUE(dialog.ApplyCriterion());
        while (dialog.Criteria().size() < 10) {
            dialog.OnDuplicate();
            dialog.NameEdit().setText(QStringLiteral("K%1").arg(dialog.Criteria().size()));
            ASSERT_TRUE(dialog.ApplyCriterion());
        }
        Messages().Expect(text::TooManyCriteria);
        dialog.OnNew();
        EXPECT_EQ(dialog.EditorState(), SortierkriterienDialog::State::Browse);
        // Escape asks, as closing does; Abbrechen leaves the file as it was.
        Messages().Expect(text::CriteriaNeedRebuild, Answer::Cancel);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    ASSERT_TRUE(Trigger(command::SortCriteria));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Doc().Table()->SortNames().size(), 3);
}

TEST_F(Sorting, TheDuplicateSearchFindsByTheNewDefinition)
{
    ASSERT_TRUE(Start({WriteSample(30)}));
    WhenShown<DublettenDialog>([this](DublettenDialog& dialog) {
        KriteriumFelder& fields = *dialog.findChild<KriteriumFelder*>();
        while (!fields.Chosen().empty()) {
            fields.ChosenList().SelectRow(0);
            fields.RemoveField();
        }
        Choose(fields, QStringLiteral("Ort"));
        // Too little room for the index built anew: the room needed and free, that the criteria
        // stay in the dialog, and to apply them again.
        const QString path = Doc().Path();
        disk::SetFreeBytes(1024);
        Messages().ExpectContaining(
            u"Zu wenig Platz auf dem Datenträger!\n"_qs + QDir::toNativeSeparators(path) + u'\n' +
            IndexRoomText(text::RoomNeededAndFree, std::uint64_t(QFileInfo(path).size()), 1024) +
            u" Die Dubletten-Kriterien bleiben im Dialog erhalten und sind noch nicht "
            u"gespeichert. Bitte löschen Sie die unnötigen Dateien und wählen Sie dann erneut "
            u"„Übernehmen“."_qs);
        dialog.ApplyDefinition();
        disk::SetFreeBytes(std::nullopt);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(fields.Chosen().size(), 1u);
        Messages().Expect(text::DuplicatesDefined);
        dialog.ApplyDefinition();
    });
    ASSERT_TRUE(Trigger(command::DefineDuplicates));
    ASSERT_TRUE(Messages().Done());

    // What a plain loop over the records counts: every record after the first of its place.
    std::set<std::string> places;
    int later = 0;
    AdressTabelle& table = *Doc().Table();
    const int ort = *table.FieldIndex(QStringLiteral("ORT"));
    ASSERT_FALSE(table.Top());
    for (; !table.AtEnd(); table.Skip(1)) {
        std::string place = table.Record().Text(ort);
        while (!place.empty() && place.back() == ' ')
            place.pop_back();
        std::transform(place.begin(), place.end(), place.begin(), ::toupper);
        later += !places.insert(place).second;
    }
    ASSERT_GT(later, 0);
    ASSERT_TRUE(Trigger(command::FindDuplicates));
    ASSERT_TRUE(Doc().InDuplicatesMode());
    int marked = 0;
    for (int row = 0; row < Doc().Grid()->RowCount(); ++row)
        marked += Doc().Grid()->HasMarkingColour(row);
    EXPECT_EQ(marked, later);
}

TEST_F(Sorting, WithTheFilterOnTheFoundRecordsFollowTheNewOrder)
{
    ASSERT_TRUE(Start({WriteSample(30)}));
    FensterRelation::Search search;
    search.filter = QStringLiteral(".NOT.DELETED().AND.UPPER(ORT)<'M'");
    ASSERT_FALSE(Doc().Relation().Run(search));
    ASSERT_GT(Doc().Relation().Found().size(), 2u);
    Doc().ApplyFilter(search, Doc().Relation().Found(), {});
    ASSERT_TRUE(Doc().FilterOn());

    Messages().Expect(text::FoundRecordsResorted);
    ASSERT_TRUE(Trigger(Command{command::SortEntry.id + 1, u""})); // Ort
    EXPECT_TRUE(Messages().Done());
    // The places of the found records, in the order they are now browsed, do not fall.
    AdressTabelle& table = *Doc().Table();
    const int ort = *table.FieldIndex(QStringLiteral("ORT"));
    const int plz = *table.FieldIndex(QStringLiteral("PLZ"));
    std::vector<std::string> keys;
    for (std::uint32_t recNo : Doc().FoundRecords()) {
        ASSERT_FALSE(table.GoToRecNo(recNo));
        keys.push_back(table.Record().Text(plz) + table.Record().Text(ort));
    }
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    EXPECT_EQ(Doc().FoundPosition(), 1);
}

// The editors' lists name the fields as German spells them: "STRASSE" shows as "Straße", while
// the criterion keeps the field's own name.
TEST(SortFieldLists, TheListsSpellTheStreetAsGermanDoes)
{
    KriteriumFelder fields(FieldListKind::SortCriteria, QStringLiteral("Felder:"),
                           QStringLiteral("Zeichen:"),
                           {{"NACHNAME", dbase::FieldType::Character, 30, 0, 0},
                            {"STRASSE", dbase::FieldType::Character, 40, 0, 0},
                            {"STRASSE2", dbase::FieldType::Character, 40, 0, 0}});
    fields.ShowFields({{QStringLiteral("STRASSE"), 5}});
    ASSERT_EQ(fields.ChosenList().Entries().size(), 1u);
    EXPECT_EQ(fields.ChosenList().Entries()[0].text, u"Straße");
    EXPECT_TRUE(fields.FieldToolTip(LFieldListCtrl::Chosen, 0).startsWith(u"Straße: "));
    QStringList available;
    for (const LFieldListCtrl::Entry& entry : fields.AvailableList().Entries())
        available << entry.text;
    EXPECT_EQ(available, QStringList({"Nachname", "Straße2"}));
    ASSERT_EQ(fields.Chosen().size(), 1u);
    EXPECT_EQ(fields.Chosen()[0].field, u"STRASSE");
}

// A field moved over by Einfügen, a key or a drop is selected in its new list, and the count box
// follows that selection at once: it showed nothing and stayed greyed until another row was
// clicked and this one again. A date field shows its count, greyed; back in "Alle Felder" a field
// has no count box.
TEST(SortFieldLists, TheCountBoxFollowsTheFieldJustMoved)
{
    for (const FieldListKind kind : {FieldListKind::Duplicates, FieldListKind::SortCriteria}) {
        KriteriumFelder fields(kind, QStringLiteral("Felder:"), QStringLiteral("Zeichen:"),
                               {{"NACHNAME", dbase::FieldType::Character, 30, 0, 0},
                                {"EMAIL", dbase::FieldType::Character, 60, 0, 0},
                                {"GEBURTSTAG", dbase::FieldType::Date, 8, 0, 0}});
        fields.ShowFields({{QStringLiteral("NACHNAME"), 12}});
        QLineEdit& count = fields.CountEdit();
        const auto shows = [&](const char* way, const QString& text, bool enabled) {
            EXPECT_EQ(count.text(), text) << int(kind) << " " << way;
            EXPECT_EQ(count.isEnabled(), enabled) << int(kind) << " " << way;
        };
        Choose(fields, QStringLiteral("Email"));
        ASSERT_EQ(fields.ChosenList().SelectedRows(), std::vector<int>{1});
        shows("Einfügen", QStringLiteral("30"), true);
        fields.AvailableList().SelectRow(0);
        QTest::keyClick(&fields.AvailableList(), Qt::Key_Right);
        shows("key", QStringLiteral("8"), false);
        fields.ChosenList().SelectRow(0);
        fields.RemoveField();
        ASSERT_EQ(fields.AvailableList().Entries().size(), 1u);
        shows("Entfernen", QString(), false);
    }
}

// The sort criteria and the duplicate definition are stored in the mask, written whole: a mask
// cut short since the window read it would be written without what it lost, for good. The store
// is refused with the loss, the path on a line of its own, then what is not stored, that the
// addresses are not affected and the advice; the editor may try again, and the mask stays as it
// was.
TEST_F(Sorting, DefinitionsAreNotStoredIntoAMaskCutShort)
{
    const QString path = WriteSample(4);
    ASSERT_TRUE(Start({path}));
    const QString maskPath = MaskTable::PathFor(path);
    {
        auto mask = dbase::Table::Open(NativePath(maskPath));
        ASSERT_TRUE(mask);
        // Two records and half of a third are cut away.
        ASSERT_TRUE(QFile::resize(maskPath, QFileInfo(maskPath).size() - 1 -
                                                (*mask)->RecordLength() * 5 / 2));
    }
    QFile file(maskPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    std::vector<MaskObject> sort;
    for (const MaskObject& object : Doc().Mask())
        if (object.kind == MaskKind::SortDefinition)
            sort.push_back(object);
    ASSERT_FALSE(sort.empty());
    sort.pop_back();
    for (const MaskKind kind : {MaskKind::SortDefinition, MaskKind::DuplicateDefinition}) {
        Messages().ExpectContaining(maskPath + u"\n"_qs + text::DefinitionsMaskIncomplete.Str());
        EXPECT_EQ(
            ReplaceDefinitions(Doc(), kind,
                               kind == MaskKind::SortDefinition ? sort : std::vector<MaskObject>{},
                               text::CriteriaWaitForTheFile),
            DefinitionsStored::NotWritten);
        EXPECT_TRUE(Messages().Done());
        const QStringList lines = Messages().Shown().back().text.split(u'\n');
        ASSERT_EQ(lines.size(), 3) << lines.join(u'|').toStdString();
        EXPECT_TRUE(lines[0].startsWith(u"Die Datei ist unvollständig:"_qs));
        EXPECT_EQ(lines[1], maskPath);
        EXPECT_TRUE(lines[2].contains(u"Die Adressen selbst sind davon nicht betroffen."_qs))
            << lines[2].toStdString();
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}
