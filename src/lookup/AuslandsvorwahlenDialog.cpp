/*
 * Fills a tree from the dialling code file while the dialog is built, measures the columns and
 * sizes the dialog to them. Run first tries whether the file opens, so that the user gets a
 * message instead of an empty tree. The constructor itself passes over a file it cannot open and
 * leaves only the root. An event filter on the list keeps Enter away from the dialog.
 */
#include "lookup/AuslandsvorwahlenDialog.h"

#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "foundation/dialogs/LButtonBox.h"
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
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

AuslandsvorwahlenDialog::AuslandsvorwahlenDialog(const QString& path, QWidget* parent)
    : LResizableDialog(606, parent)
    , m_list(new QTreeWidget(this))
{
    setWindowTitle(command::ForeignDialCodes.MenuText().remove(u'&'));
    m_list->setHeaderLabels({text::ColumnCountryAndPlace, text::ColumnTimeDifference,
                             text::ColumnCountryDialCode, text::ColumnPlaceDialCode});
    m_list->installEventFilter(this);
    auto* buttons = new LButtonBox(LButtonBox::Kind::Close, this);
    buttons->Cancel()->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);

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
    // Each column is as wide as its heading and its longest entry, so that a name such as
    // "Vereinigte Staaten von Amerika" is not cut while the code columns have room to spare, and
    // the dialog shows them all side by side.
    // The first column takes what the list has over, so that the columns always fit it; the
    // dialog is never narrower than they need.
    m_list->expandAll();
    const int least[] = {220, 95, 95, 95};
    QHeaderView* header = m_list->header();
    // A stretched last section would take up spare width, and its measured width would no longer
    // be what its entries need.
    header->setStretchLastSection(false);
    int columns = 0;
    for (int column = 0; column < 4; ++column) {
        // Rows under collapsed parents do not count towards the content width, so measuring has to
        // happen while the tree is expanded. A code column that needs 130 pixels gets 130, one
        // that needs 60 gets 95.
        m_list->resizeColumnToContents(column);
        m_list->setColumnWidth(column, std::max({least[column], m_list->columnWidth(column),
                                                 header->sectionSizeHint(column)}));
        columns += m_list->columnWidth(column);
    }
    header->setMinimumSectionSize(qMin(header->minimumSectionSize(), least[1]));
    // Stretch is set only after measuring, because a stretched section follows the width of the
    // list and not setColumnWidth.
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->collapseAll();
    const QMargins margins = layout->contentsMargins();
    // Room for the margins, both frame edges and a vertical scroll bar, which is counted even
    // while the list is short. With all four columns at their least, columns is 505 before this is
    // added.
    const int besides = margins.left() + margins.right() + 2 * m_list->frameWidth() +
                        m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    setMinimumWidth(columns + besides);
    resize(qMax(620, columns + besides), 420);
    root->setExpanded(true);
    m_list->setCurrentItem(root);
    m_list->setFocus();
}

void AuslandsvorwahlenDialog::Run(QWidget* parent)
{
    const QString path = paths::Resolve(
        QDir(Session::Current().ProgramFolder()).filePath(QStringLiteral("NATIONNR.TXT")));
    // Opened only as a test and closed again; the constructor opens the file a second time to read
    // it.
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
    // Returning true ends the key press here, so neither the list nor the dialog acts on it. Other
    // keys go on to the base class.
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return LResizableDialog::eventFilter(watched, event);
}
