// The transfer file of the record clipboard, damaged: its records or nothing, never a crash, a
// hang or a huge allocation.
#include "filework/RecordTransfer.h"
#include "support/Mutationen.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(MutatedTransfer, TheFileGivesRecordsOrNothing)
{
    const std::vector<TransferRecord> records{
        {{"NACHNAME", "Meier"}, {"MEMO1", "erste Zeile\nzweite Zeile"}, {"BETRAG", "12.50"}},
        {{"NACHNAME", "Ott"}, {"DATUM", "20010803"}}};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("transfer.dat"));
    const int run = mutationen::PruefeDatei(TransferText(records), path, [](const QString& file) {
        if (const auto read = ReadTransferFile(file))
            TransferText(*read);
    });
    EXPECT_GT(run, 200);
}
