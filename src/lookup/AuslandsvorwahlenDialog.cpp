#include "lookup/AuslandsvorwahlenDialog.h"

#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "lookup/NationNr.h"
#include "platform/Paths.h"
#include "resources/commands/Lookup.h"
#include "resources/texts/Directory.h"
#include "shell/Session.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

AuslandsvorwahlenDialog::AuslandsvorwahlenDialog(const QString& path, QWidget* parent)
    : LResizableDialog(606, parent)
    , m_list(new QTreeWidget(this))
{
    setWindowTitle(command::ForeignDialCodes.MenuText().remove(u'&'));
    m_list->setHeaderLabels({text::ColumnCountryAndPlace, text::ColumnTimeDifference,
                             text::ColumnCountryDialCode, text::ColumnPlaceDialCode});
    m_list->setColumnWidth(0, 220);
    m_list->setColumnWidth(1, 130);
    m_list->setColumnWidth(2, 110);
    m_list->installEventFilter(this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    resize(620, 420);

    LWaitCursor wait;
    auto* root = new QTreeWidgetItem(m_list, {text::DialCodesRoot});
    root->setIcon(0, QIcon::fromTheme(QStringLiteral("applications-internet")));
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        for (const VorwahlLand& land : ReadNationNr(file)) {
            const VorwahlZeile& c = land.country;
            auto* country =
                new QTreeWidgetItem(root, {c.name, c.timeDifference, c.countryCode, c.areaCode});
            country->setIcon(0, QIcon::fromTheme(QStringLiteral("folder")));
            for (const VorwahlZeile& p : land.places)
                new QTreeWidgetItem(country, {p.name, p.timeDifference, p.countryCode, p.areaCode});
        }
    }
    // The first column is as wide as its longest country or place, so that a name such as
    // "Vereinigte Staaten von Amerika" is not cut while the code columns have room to spare.
    m_list->expandAll();
    m_list->resizeColumnToContents(0);
    m_list->setColumnWidth(0, qMax(220, m_list->columnWidth(0)));
    m_list->collapseAll();
    root->setExpanded(true);
    m_list->setCurrentItem(root);
    m_list->setFocus();
}

void AuslandsvorwahlenDialog::Run(QWidget* parent)
{
    const QString path = paths::Resolve(
        QDir(Session::Current().ProgramFolder()).filePath(QStringLiteral("NATIONNR.TXT")));
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly)) {
        ShowMessageText(text::CannotOpenFile.Str().arg(QDir::toNativeSeparators(path)), Buttons::Ok,
                        Icon::Warning);
        return;
    }
    probe.close();
    AuslandsvorwahlenDialog dialog(path, parent);
    dialog.exec();
}

bool AuslandsvorwahlenDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return LResizableDialog::eventFilter(watched, event);
}
