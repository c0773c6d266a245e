#include "foundation/controls/lists/ColumnProportions.h"

#include "foundation/Drawing.h"
#include "foundation/controls/lists/ColumnShare.h"
#include "foundation/controls/lists/ListCellDelegate.h"
#include "platform/Settings.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QVariant>

#include <algorithm>
#include <utility>

namespace {

// Below this a column is taken for one the owner hides.
constexpr int kLeast = 12;

QString ColumnName(QStringView list, int column)
{
    return QStringLiteral("ListeSpalte").append(list).append(QString::number(column + 1));
}

// A width shown in a list listWidth wide, for one keptAt wide.
int Scaled(int width, int keptAt, int listWidth)
{
    return qMax(1, int((qint64(width) * keptAt + listWidth / 2) / listWidth));
}

QString ListWidthName(QStringView list)
{
    return ColumnProportions::kListWidthName.toString().append(list);
}

} // namespace

ColumnProportions::ColumnProportions(QAbstractItemView& view, QHeaderView& header,
                                     std::vector<int> widths, int listWidth)
    : QObject(&view)
    , m_view(view)
    , m_header(header)
    , m_widths(std::move(widths))
    , m_keptAt(listWidth)
{
    view.installEventFilter(this);
    connect(&header, &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (m_applying || width <= 0 || column < 0 || m_view.property(kFillingLast).toBool())
            return;
        // The user's width holds from now on, at the width the list has now; the other columns
        // keep theirs, so that a width a heading took beyond its share is not taken for one.
        const int listWidth = ListWidth();
        if (m_proposed || m_keptAt <= 0 || listWidth <= 0) {
            m_widths = ShownWidths();
            m_keptAt = listWidth;
            m_proposed = false;
        } else {
            if (m_widths.size() <= std::size_t(column))
                m_widths.resize(std::size_t(column) + 1, 0);
            m_widths[std::size_t(column)] = Scaled(width, m_keptAt, listWidth);
        }
        if (m_keep)
            m_keep(KeptWidths(), KeptAt());
    });
    Apply();
}

ColumnProportions* ColumnProportions::Proposed(QAbstractItemView& view, QHeaderView& header,
                                               std::vector<int> widths, int firstCharacters)
{
    int total = 0;
    for (const int width : widths)
        total += qMax(width, 0);
    auto* proportions = new ColumnProportions(view, header, std::move(widths), qMax(total, 1));
    proportions->m_proposed = true;
    proportions->m_firstCharacters = firstCharacters;
    // Shared by their content, the columns follow the rows as they change.
    if (QAbstractItemModel* model = firstCharacters > 0 ? view.model() : nullptr) {
        const auto again = [proportions] {
            if (std::exchange(proportions->m_pending, true))
                return;
            QMetaObject::invokeMethod(
                proportions,
                [proportions] {
                    proportions->m_pending = false;
                    if (proportions->m_proposed)
                        proportions->Apply();
                },
                Qt::QueuedConnection);
        };
        connect(model, &QAbstractItemModel::modelReset, proportions, again);
        connect(model, &QAbstractItemModel::rowsInserted, proportions, again);
        connect(model, &QAbstractItemModel::rowsRemoved, proportions, again);
        connect(model, &QAbstractItemModel::dataChanged, proportions, again);
        connect(model, &QAbstractItemModel::layoutChanged, proportions, again);
    }
    proportions->Apply();
    return proportions;
}

void ColumnProportions::Save(const QAbstractItemView& view, const QHeaderView& header,
                             Settings& settings, QStringView section, QStringView list)
{
    const auto* kept =
        view.findChild<const ColumnProportions*>(QString(), Qt::FindDirectChildrenOnly);
    std::vector<int> widths;
    if (kept) {
        widths = kept->KeptWidths();
    } else {
        const QVariant filled = view.property(kFilledColumn);
        for (int column = 0; column < header.count(); ++column)
            widths.push_back(filled.isValid() && filled.toInt() == column
                                 ? view.property(kFilledOwnWidth).toInt()
                                 : header.sectionSize(column));
    }
    for (int column = 0; column < int(widths.size()); ++column)
        settings.SetValue(section, ColumnName(list, column), widths[std::size_t(column)]);
    settings.SetValue(section, ListWidthName(list),
                      kept ? kept->KeptAt() : view.contentsRect().width());
}

ColumnProportions* ColumnProportions::Restore(QAbstractItemView& view, QHeaderView& header,
                                              const Settings& settings, QStringView section,
                                              QStringView list)
{
    std::vector<int> widths;
    for (int column = 0; column < header.count(); ++column) {
        const int width = settings.Int(section, ColumnName(list, column), -1);
        widths.push_back(width > 0 ? qMax(width, kLeast) : 0);
    }
    return new ColumnProportions(view, header, widths,
                                 settings.Int(section, ListWidthName(list), 0));
}

ColumnProportions* ColumnProportions::RestoreOrPropose(QAbstractItemView& view, QHeaderView& header,
                                                       const Settings& settings,
                                                       QStringView section,
                                                       std::vector<int> proposed)
{
    for (int column = 0; column < header.count(); ++column)
        if (settings.Int(section, ColumnName({}, column), -1) > 0)
            return Restore(view, header, settings, section);
    return Proposed(view, header, std::move(proposed));
}

std::vector<int> ColumnProportions::WidthsFor(const std::vector<int>& widths, int keptAt,
                                              int listWidth)
{
    std::vector<int> shown;
    for (const int width : widths) {
        if (width <= 0 || keptAt <= 0 || listWidth <= 0)
            shown.push_back(width);
        else
            shown.push_back(qMax(kLeast, int((qint64(width) * listWidth + keptAt / 2) / keptAt)));
    }
    return shown;
}

std::vector<int> ColumnProportions::ShownWidths() const
{
    std::vector<int> shown;
    for (int column = 0; column < m_header.count(); ++column)
        shown.push_back(m_header.sectionSize(column));
    return shown;
}

std::vector<int> ColumnProportions::KeptWidths() const
{
    const int listWidth = ListWidth();
    // The last column filling the list keeps its own width, not the room it filled: kept with
    // the list's width beside no vertical scroll bar, the room would be wider than the list
    // beside one, and a long list would show a sideways bar for the bar's width.
    const QVariant filled = m_view.property(kFilledColumn);
    std::vector<int> kept;
    for (int column = 0; column < m_header.count(); ++column) {
        const auto at = std::size_t(column);
        const bool ownKept = at < m_widths.size() && m_widths[at] > 0;
        const int shown = filled.isValid() && filled.toInt() == column && !ownKept &&
                                  m_header.sectionSize(column) > 0
                              ? m_view.property(kFilledOwnWidth).toInt()
                              : m_header.sectionSize(column);
        if (shown > 0 && m_keptAt > 0 && at < m_widths.size() && m_widths[at] > 0)
            kept.push_back(m_widths[at]);
        else if (shown > 0 && m_keptAt > 0 && listWidth > 0)
            kept.push_back(Scaled(shown, m_keptAt, listWidth));
        else
            kept.push_back(shown);
    }
    return kept;
}

int ColumnProportions::KeptAt() const
{
    return m_keptAt > 0 ? m_keptAt : ListWidth();
}

int ColumnProportions::ListWidth() const
{
    return m_view.contentsRect().width();
}

std::vector<int> ColumnProportions::ByContent(int room, int floor) const
{
    // Each column needs its heading and the texts of its rows whole; the first, which names
    // the row, keeps at least that many characters of its texts, the others as much as their
    // heading or their texts take, and each a letter with its ellipsis.
    const int named = 2 * ListCellDelegate::kTextMargin +
                      m_firstCharacters * m_view.fontMetrics().averageCharWidth();
    const bool rows = m_view.model() && m_view.model()->rowCount() > 0;
    std::vector<int> needs;
    std::vector<int> least;
    bool first = true;
    for (int column = 0; column < int(m_widths.size()); ++column) {
        if (m_widths[std::size_t(column)] <= 0 || column >= m_header.count() ||
            m_header.isSectionHidden(column)) {
            needs.push_back(0);
            least.push_back(0);
            continue;
        }
        const int heading = m_header.sectionSizeHint(column);
        const int content = rows ? std::max(m_view.sizeHintForColumn(column), 0) : 0;
        needs.push_back(std::max({heading, content, floor}));
        // The name shows whole beside a letter of the next column, and in a narrower list at
        // least that many characters of it; where the others' least find no room beside it,
        // the list scrolls to them. An empty list shows its headings alone: they stay whole.
        const int readable = first ? std::max(named, room - floor) : heading;
        least.push_back(std::max(std::min(rows ? content : heading, readable), floor));
        first = false;
    }
    std::vector<int> shown = ShareColumnsByContent(needs, least, room);
    for (std::size_t column = 0; column < shown.size(); ++column) {
        if (needs[column] <= 0)
            shown[column] = m_widths[column];
    }
    return shown;
}

void ColumnProportions::Apply()
{
    std::vector<int> shown;
    if (m_proposed) {
        // Beside a vertical scroll bar too, so that a long list shows no horizontal one.
        const int bar = m_view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                    m_view.verticalScrollBar());
        std::vector<int> least;
        for (int column = 0; column < int(m_widths.size()); ++column)
            least.push_back(column < m_header.count()
                                ? qMax(kLeast, m_header.sectionSizeHint(column))
                                : kLeast);
        // Every column cut keeps a letter and its ellipsis in view.
        const int cut = 2 * ListCellDelegate::kTextMargin +
                        m_view.fontMetrics().horizontalAdvance(kCutMark.toString()) + 1;
        const int floor = cut + m_view.fontMetrics().horizontalAdvance(u'M');
        shown = m_firstCharacters > 0
                    ? ByContent(ListWidth() - bar, floor)
                    : ShareColumnsInProportion(m_widths, least, ListWidth() - bar, floor);
        m_applying = true;
        for (int column = 0; column < int(shown.size()) && column < m_header.count(); ++column) {
            if (shown[std::size_t(column)] > 0)
                m_header.resizeSection(column, shown[std::size_t(column)]);
        }
        m_applying = false;
        return;
    }
    shown = WidthsFor(m_widths, m_keptAt, ListWidth());
    m_applying = true;
    // A last column that stretches fills what the others leave beside a vertical scroll bar, so
    // that the bar coming brings no sideways one; without the bar it stretches over its room.
    const int stretched = m_header.stretchLastSection() ? m_header.count() - 1 : -1;
    int others = 0;
    for (int column = 0; column < int(shown.size()) && column < m_header.count(); ++column) {
        int width = shown[std::size_t(column)];
        if (width <= 0)
            continue;
        // A narrower list leaves a column at least what its heading needs, as far as it was
        // kept that wide: "Erfasst am" is not cut to "Erfasst".
        const int kept = m_widths[std::size_t(column)];
        if (width < kept)
            width = qMax(width, qMin(kept, m_header.sectionSizeHint(column)));
        if (column == stretched) {
            const int bar = m_view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                        m_view.verticalScrollBar());
            width = qMax(qMin(width, ListWidth() - bar - others), m_header.sectionSizeHint(column));
        }
        others += width;
        m_header.resizeSection(column, width);
    }
    m_applying = false;
}

bool ColumnProportions::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_view && event->type() == QEvent::Resize && m_keptAt > 0)
        Apply();
    return QObject::eventFilter(watched, event);
}
