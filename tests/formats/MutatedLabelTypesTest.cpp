// The label-type table, damaged: its types or the message that says why not, never a crash, a
// hang or a huge allocation.
#include "LabelTable.h"
#include "formats/Etikettentypen.h"
#include "support/Mutationen.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Feeds Etikettentypen::Read damaged copies of a valid label table and walks whatever it yields.
// The valid bytes are taken from a freshly written DBLAB_D.DAT, and PruefeDatei then calls the
// lambda with a table path. The lambda asserts nothing, so a table that Read turns down passes as
// well as one that it accepts.
TEST(MutatedLabelTypes, TheTableGivesTypesOrAMessage)
{
    QTemporaryDir dir;
    ASSERT_GT(WriteLabelTable(QStringLiteral(TOLVARIN_LABEL_TYPES), dir.path(), nullptr), 0);
    const QString path = dir.filePath(QStringLiteral("DBLAB_D.DAT"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray valid = file.readAll();
    file.close();
    mutationen::Optionen options;
    options.zufaellige = 200;
    const int run = mutationen::PruefeDatei(
        valid, path,
        [](const QString& table) {
            if (const auto types = Etikettentypen::Read(table))
                for (bool laser : {true, false})
                    for (const QString& kind : types->Kinds(laser))
                        for (const QString& type : types->Types(laser, kind))
                            if (const Etikettentyp* found = types->Find(laser, kind, type))
                                found->Layout();
        },
        options);
    // With zufaellige at 200, a count of exactly 200 fails and 201 passes.
    EXPECT_GT(run, 200);
}
