// The tips file, damaged: tips or none, never a crash, a hang or a huge allocation.
#include "platform/Settings.h"
#include "shell/TipFile.h"
#include "support/Mutationen.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(MutatedTips, TheFileGivesTipsOrNone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tipps.txt"));
    const QByteArray valid("; Kommentar\nerster Tipp\n\n zweiter ist Kommentar\n\tauch\n"
                           "zweiter Tipp mit \xfc\n\r\ndritter Tipp\r\n");
    // Each showing stores its position in the settings: fewer random variants.
    mutationen::Optionen options;
    options.zufaellige = 150;
    EXPECT_GT(mutationen::PruefeDatei(
                  valid, path,
                  [](const QString& file) {
                      Settings().RemoveSection(u"Tip");
                      for (int showing = 0; showing < 2; ++showing) {
                          TipFile tips(file);
                          for (int i = 0; i < 5 && tips.Next(); ++i)
                              tips.Tip();
                      }
                  },
                  options),
              200);
    Settings().RemoveSection(u"Tip");
}
