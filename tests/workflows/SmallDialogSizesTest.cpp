// Small dialogs with nothing that grows with them keep one size, fixed before they show: one the
// user could resize gets a resize strip under its buttons from the window manager, and can be
// dragged larger into empty room.
#include "designer/ListeneintragDialog.h"
#include "designer/PasswortDialog.h"
#include "exchange/OdbcQuelleDialog.h"
#include "foundation/LApplication.h"
#include "foundation/progress/LProgressDialog.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

TEST(SmallDialogSizes, EachKeepsOneSizeWideEnoughForItsTitleAndTexts)
{
    const std::pair<const char*, std::function<std::unique_ptr<QDialog>()>> dialogs[] = {
        {"Listeneintrag",
         [] { return std::make_unique<ListeneintragDialog>(nullptr, QStringLiteral("Berlin")); }},
        {"ODBC-Datenquelle",
         [] { return std::make_unique<OdbcQuelleDialog>(QStringLiteral("Kunden"), nullptr); }},
        {"Masken-Passwörter",
         [] {
             return std::make_unique<PasswortDialog>(nullptr, MaskenPasswoerter{},
                                                     QStringLiteral("EVA"));
         }},
        {"Fortschritt",
         [] {
             return std::make_unique<LProgressDialog>(
                 nullptr, ProgressKind::Copy, QStringLiteral("Exportieren"),
                 QStringLiteral("Die Datensätze werden in die Zieldatei geschrieben."), true);
         }},
    };
    for (const auto& [name, make] : dialogs) {
        SCOPED_TRACE(name);
        const std::unique_ptr<QDialog> dialog = make();
        dialog->show();
        QApplication::processEvents();
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
        // Under a window manager the window may pass through a stale size as it is mapped.
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->size() == dialog->maximumSize(); }, 2000));
        EXPECT_GE(dialog->width(), LApplication::TitleWidth(dialog->windowTitle()));
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            SCOPED_TRACE(label->text().toStdString());
            EXPECT_LE(label->geometry().right(), dialog->width());
            if (label->wordWrap()) {
                EXPECT_GE(label->height(), label->heightForWidth(label->width()));
            }
        }
    }
}
