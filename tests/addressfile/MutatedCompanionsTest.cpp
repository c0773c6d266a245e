// The companions of an address file meet damage: the mask table, read as the form and as the
// template of a new file, and a format catalogue with a table layout, each mutated, give their
// objects or a message, never a crash, a hang or a huge allocation.
#include "AddressFileFixture.h"
#include "addressfile/formats/Formatkatalog.h"
#include "addressfile/formats/TabellenFormat.h"
#include "addressfile/mask/MaskTable.h"
#include "addressfile/mask/MaskTemplate.h"
#include "support/Mutationen.h"

#include <QFile>

namespace {

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Holds the loop both tests use. A test lists the directory first, then makes its files and closes
// them, and hands over a reader that opens them by their usual paths.
class MutatedCompanions : public AddressFileTest
{
protected:
    // Mutates each file that appeared since before, the others sound.
    void MutateNewFiles(const QStringList& before, const std::function<void()>& read)
    {
        for (const QString& name : Files()) {
            if (before.contains(name))
                continue;
            SCOPED_TRACE(name.toStdString());
            const QString path = PathOf(name);
            const QByteArray valid = Bytes(path);
            // The path passed to the callback is ignored, because the reader knows where to look.
            // The lower bound of 300 keeps a run that tried next to nothing from passing.
            EXPECT_GT(mutationen::PruefeDatei(valid, path, [&](const QString&) { read(); }), 300);
            // Puts the valid bytes back, so that the next file is mutated beside an intact one.
            QFile restore(path);
            ASSERT_TRUE(restore.open(QIODevice::WriteOnly | QIODevice::Truncate));
            restore.write(valid);
        }
        // Puts the fixture's message recorder in place again after the mutation runs.
        messages.Install();
    }
};

TEST_F(MutatedCompanions, MaskTableGivesObjectsOrAMessage)
{
    MaskObject card;
    card.kind = MaskKind::Card;
    card.text = QStringLiteral("&Allgemein");
    card.password = QStringLiteral("geheim1~");
    MaskObject list;
    list.kind = MaskKind::ListBox;
    list.number = QStringLiteral("001");
    list.field = QStringLiteral("ANREDE");
    list.text = QStringLiteral("Herr\x1D"
                               "Frau\x1D\x1D"
                               "Firma");
    list.rect = QRect(10, 40, 120, 20);
    MaskObject edit = list;
    edit.kind = MaskKind::Edit;
    edit.number = QStringLiteral("000");
    edit.field = edit.text = QStringLiteral("NACHNAME");
    edit.length = 30;
    const QStringList before = Files();
    ASSERT_TRUE(WriteMaskTable(AddressFile(), {card, edit, list}));
    // Shows that the unharmed mask can be read and gives three objects; otherwise the mutations
    // would exercise nothing but refusals.
    auto sound = MaskTable::Open(AddressFile());
    ASSERT_TRUE(sound && sound->Read());
    EXPECT_EQ(sound->Read()->size(), 3u);
    // Closes the mask before its file is overwritten again and again.
    sound.reset();
    // The results are dropped on purpose: returning at all is the requirement. The template is
    // read even when Open has refused the file, since that is a separate way in.
    MutateNewFiles(before, [&] {
        if (auto mask = MaskTable::Open(AddressFile()))
            mask->Read();
        ReadTemplateMask(AddressFile());
    });
}

TEST_F(MutatedCompanions, FormatCatalogueGivesFormatsOrAMessage)
{
    // Tests the catalogue through its own path and in Refuse mode, so a damaged file is not
    // replaced by a new one during the run.
    const QString path = Formatkatalog::PathFor(AddressFile(), KatalogArt::Tabelle);
    const QStringList before = Files();
    {
        auto catalogue = Formatkatalog::Open(path, Formatkatalog::Missing::Create);
        ASSERT_TRUE(catalogue);
        TabellenFormat format;
        format.name = QStringLiteral("Tabelle1");
        TabellenSpalte name = NewTableColumn();
        name.fields = QStringLiteral("VORNAME+NACHNAME");
        name.title = QStringLiteral("Name");
        format.columns = {name, NewTableColumn()};
        ASSERT_EQ(catalogue->Save({}, format.name, TableFormatEntries(format), AddressFile()).recNo,
                  1u);
        ASSERT_TRUE(catalogue->Close());
        // Opens the saved catalogue once unharmed and finds the one format, before any byte is
        // changed.
        EXPECT_EQ(Formatkatalog::Open(path, Formatkatalog::Missing::Refuse)->List().size(), 1u);
    }
    MutateNewFiles(before, [&] {
        auto catalogue = Formatkatalog::Open(path, Formatkatalog::Missing::Refuse);
        if (!catalogue)
            return;
        // A format that is listed may still fail to load, hence the check on each one. Those that
        // load go through both readers, which interpret the same entries separately.
        for (const Format& listed : catalogue->List())
            if (const auto format = catalogue->Load(listed.recNo))
                for (TabellenLeser reader : {TabellenLeser::Designer, TabellenLeser::Ansicht})
                    ReadTableFormat(*format, reader);
    });
}
