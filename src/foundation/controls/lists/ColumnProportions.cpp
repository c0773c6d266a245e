#include "foundation/controls/lists/ColumnProportions.h"

#include "platform/Settings.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHeaderView>

namespace {

// Below this a column is taken for one the owner hides.
constexpr int kLeast = 12;

QString ColumnName(QStringView list, int column)
{
    return QStringLiteral("ListeSpalte").append(list).append(QString::number(column + 1));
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
        if (m_applying || width <= 0 || column < 0)
            return;
        // The user's widths hold from now on, at the width the list has now.
        m_widths = ShownWidths();
        m_keptAt = ListWidth();
        if (m_keep)
            m_keep(m_widths, m_keptAt);
    });
    Apply();
}

void ColumnProportions::Save(const QAbstractItemView& view, const QHeaderView& header,
                             Settings& settings, QStringView section, QStringView list)
{
    for (int column = 0; column < header.count(); ++column)
        settings.SetValue(section, ColumnName(list, column), header.sectionSize(column));
    settings.SetValue(section, ListWidthName(list), view.contentsRect().width());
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

int ColumnProportions::ListWidth() const
{
    return m_view.contentsRect().width();
}

void ColumnProportions::Apply()
{
    const std::vector<int> shown = WidthsFor(m_widths, m_keptAt, ListWidth());
    m_applying = true;
    for (int column = 0; column < int(shown.size()) && column < m_header.count(); ++column) {
        if (shown[std::size_t(column)] > 0)
            m_header.resizeSection(column, shown[std::size_t(column)]);
    }
    m_applying = false;
}

bool ColumnProportions::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_view && event->type() == QEvent::Resize && m_keptAt > 0)
        Apply();
    return QObject::eventFilter(watched, event);
}
