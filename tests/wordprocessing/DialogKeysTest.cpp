// Alt and a letter reach one control in each dialog of the letter window: "Fett" and "Farbe:"
// shared the F in the character dialog, "Höhe:" and "Hochformat" the H in the page setup.
#include "support/AccessKeys.h"
#include "wordprocessing/dialogs/AbsatzDialog.h"
#include "wordprocessing/dialogs/KopfFusszeileDialog.h"
#include "wordprocessing/dialogs/NummerierungDialog.h"
#include "wordprocessing/dialogs/SeiteEinrichtenDialog.h"
#include "wordprocessing/dialogs/TabelleEinfuegenDialog.h"
#include "wordprocessing/dialogs/TabellenEigenschaftenDialog.h"
#include "wordprocessing/dialogs/ZeichenDialog.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextListFormat>
#include <QTextTableFormat>

#include <gtest/gtest.h>
#include <memory>

TEST(LetterDialogs, EachAccessKeyLeadsToOneControl)
{
    std::vector<std::unique_ptr<QDialog>> dialogs;
    dialogs.push_back(std::make_unique<ZeichenDialog>(QTextCharFormat{}));
    dialogs.push_back(std::make_unique<AbsatzDialog>(QTextBlockFormat{}));
    dialogs.push_back(std::make_unique<NummerierungDialog>(QTextListFormat{}));
    dialogs.push_back(std::make_unique<SeiteEinrichtenDialog>(TextSeite{}));
    dialogs.push_back(std::make_unique<TabelleEinfuegenDialog>());
    dialogs.push_back(std::make_unique<TabellenEigenschaftenDialog>(QTextTableFormat{}));
    dialogs.push_back(std::make_unique<KopfFusszeileDialog>());
    for (const auto& dialog : dialogs) {
        const QStringList shared = SharedAccessKeys(*dialog);
        EXPECT_TRUE(shared.isEmpty())
            << dialog->windowTitle().toStdString() << ": " << shared.join(u"; ").toStdString();
    }
}
