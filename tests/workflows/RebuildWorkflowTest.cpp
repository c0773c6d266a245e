/*
 * Checks that changing the field layout of an address file keeps its stored data. The test builds
 * a mask in memory, creates the file from it and enters two records through the window. With the
 * window stopped, it writes a note and a secondary address straight into the tables, then rebuilds
 * with an edited mask. Reopening the file shows whether values, note and secondary address came
 * through.
 */
#include "addressfile/TableHelpers.h"
#include "addressfile/mask/MaskTable.h"
#include "addressfile/rebuild/TableBuild.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "addresswindow/FensterDoc.h"
#include "resources/commands/Records.h"
#include "support/app/AppFixture.h"

#include <QDir>

using RebuildWorkflow = AppFixture;

namespace {

// Collects mask objects in call order; the test later edits them by index, so cards count as
// entries too.
class MaskWriter
{
public:
    void Card(int card, const QString& caption, int set = 0)
    {
        MaskObject object;
        object.kind = MaskKind::Card;
        object.text = caption;
        object.card = card;
        object.roleSet = set;
        mask.push_back(object);
        // Restarts the layout for the new card, while m_number runs on, so field numbers stay
        // distinct across cards.
        m_y = 10;
    }
    // The returned reference points into the vector and holds only until the next Card or Field
    // call, which may reallocate it.
    MaskObject& Field(int card, const char* name, int length, int role = 0, int set = 0)
    {
        MaskObject object;
        object.kind = MaskKind::Edit;
        object.number = QStringLiteral("%1").arg(++m_number, 3, 10, QChar(u'0'));
        object.field = QString::fromLatin1(name);
        object.text = object.field;
        object.length = length;
        object.role = role;
        object.roleSet = set;
        object.card = card;
        object.frame = QStringLiteral("1");
        // The step comes before the use: the first field of a card sits at y = 40, the second at
        // 70.
        object.rect = QRect(120, m_y += 30, 200, 22);
        mask.push_back(object);
        return mask.back();
    }
    std::vector<MaskObject> mask;

private:
    int m_number = 0;
    int m_y = 10;
};

// Turns a failed open into a null pointer, which the callers assert on.
std::unique_ptr<dbase::Table> Open(const QString& path)
{
    auto opened = dbase::Table::Open(NativePath(path));
    return opened ? std::move(*opened) : nullptr;
}

} // namespace

TEST_F(RebuildWorkflow, ChangedFieldsKeepRecordsNotesAndSecondaryAddresses)
{
    // Six fields on two cards, and a secondary-address dialog.
    MaskWriter writer;
    writer.Card(0, u"Person"_qs);
    writer.Field(0, "NACHNAME", 30, 3);
    writer.Field(0, "VORNAME", 20, 4);
    writer.Field(0, "ORT", 10, 11);
    writer.Card(1, u"Kontakt"_qs);
    writer.Field(1, "TELEFON", 20, 19);
    writer.Field(1, "EMAIL", 40, 22);
    writer.Field(1, "BEMERKUNG", 60);
    writer.Card(0, u"Ansprechpartner"_qs, 9);
    writer.Field(0, "NAME", 30, 3, 9);
    const QString path = QDir(Folder()).filePath(QStringLiteral("Kontakte.tvn"));
    ASSERT_TRUE(CreateNewFile(path, writer.mask));

    ASSERT_TRUE(Start({path}));
    for (const char* name : {"Meier", "Schulz"}) {
        // An empty file opens on a new record.
        if (Doc().OperationMode() != FensterDoc::Mode::New) {
            ASSERT_TRUE(Trigger(command::NewRecord));
        }
        Type(QStringLiteral("NACHNAME"), QString::fromLatin1(name));
        Type(QStringLiteral("ORT"), QStringLiteral("Bonn"));
        ASSERT_TRUE(Trigger(command::SaveRecord));
    }
    Stop();
    {
        // Both tables live only in this block, so they are destroyed before the rebuild.
        auto table = Open(path);
        ASSERT_TRUE(table);
        // These calls return an error value that tests false on success, hence ASSERT_FALSE.
        ASSERT_FALSE(table->Go(1));
        ASSERT_FALSE(table->Record().SetMemo(*table->FieldIndex("MEMO1"), "Rückruf am Montag"));
        ASSERT_FALSE(table->Change());
        auto secondary = Open(NebenadressTabelle::PathFor(path));
        ASSERT_TRUE(secondary);
        secondary->Blank();
        secondary->Record().SetText(*secondary->FieldIndex("NUMER"), "00000001");
        secondary->Record().SetText(*secondary->FieldIndex("A_NUMER"), "00000001");
        secondary->Record().SetText(*secondary->FieldIndex("NAME"), "Frau Meier");
        ASSERT_FALSE(secondary->Append());
    }

    // Widen one field, add one, remove one.
    std::vector<MaskObject> mask = writer.mask;
    mask[3].length = 30;          // ORT
    // Index 6 because the two card entries count: Person 0, its fields 1 to 3, Kontakt 4, TELEFON
    // 5.
    mask.erase(mask.begin() + 6); // EMAIL
    MaskObject street = mask[2];
    street.field = street.text = QStringLiteral("STRASSE");
    // The writer gave out 001 to 007, so 009 is still free.
    street.number = QStringLiteral("009");
    // The copied VORNAME sits at y = 70; moved to 160 it lies below ORT at 100.
    street.rect.translate(0, 90);
    // Position 4 is just before the Kontakt card, so the new field ends the Person card.
    mask.insert(mask.begin() + 4, street);
    ASSERT_TRUE(WriteMaskTable(path, mask));
    ASSERT_TRUE(RebuildAddressTable(path, mask));

    ASSERT_TRUE(Start({path}));
    EXPECT_EQ(Doc().Table()->RecordCount(), 2u);
    ASSERT_TRUE(Trigger(command::FirstRecord));
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), u"Meier");
    EXPECT_EQ(Shown(QStringLiteral("ORT")), u"Bonn");
    EXPECT_EQ(Shown(QStringLiteral("STRASSE")), u"");
    auto& table = Doc().Table()->Table();
    EXPECT_FALSE(table.FieldIndex("EMAIL"));
    EXPECT_EQ(*table.Record().ReadMemo(*table.FieldIndex("MEMO1")), "Rückruf am Montag");
    Stop();
    auto secondary = Open(NebenadressTabelle::PathFor(path));
    ASSERT_TRUE(secondary);
    ASSERT_EQ(secondary->RecCount(), 1u);
    ASSERT_FALSE(secondary->Go(1));
    EXPECT_EQ(secondary->Record().Text(*secondary->FieldIndex("NAME")), "Frau Meier");
}
