#include "tabledesigner/TabelleDesignerRahmen.h"

#include "designer/EigenschaftLeiste.h"
#include "foundation/Messages.h"
#include "foundation/controls/fonts/LFormatBar.h"
#include "foundation/progress/BusyState.h"
#include "platform/Settings.h"
#include "resources/texts/Designer.h"
#include "resources/texts/TableDesigner.h"
#include "shell/Session.h"
#include "tabledesigner/TabelleDesignerDoc.h"
#include "tabledesigner/TabelleDesignerGrid.h"

#include <QCloseEvent>
#include <QDockWidget>

namespace {

const QString kBarX = QStringLiteral("TabelleEigenschaftX");
const QString kBarY = QStringLiteral("TabelleEigenschaftY");

EigenschaftLeiste::Aufbau TableBar()
{
    EigenschaftLeiste::Aufbau layout{
        text::BarFormat, text::BarObject, text::BarColumnTitle, text::BarFieldName, {}};
    layout.numbers = {{{text::BarPositionX, 0, 1000000, false},
                       {text::BarPositionY, 0, 1000000, false},
                       {text::BarWidth, 12, 2000, true},
                       {text::BarHeight, 6, 1000, true}}};
    return layout;
}

} // namespace

TabelleDesignerRahmen::TabelleDesignerRahmen(TabelleDesignerDoc& document)
    : m_document(document)
    , m_grid(new TabelleDesignerGrid(document, this))
    , m_bar(nullptr)
{
    setCentralWidget(m_grid);
    setWindowIcon(QIcon::fromTheme(QStringLiteral("view-form-table")));
    document.SetGrid(m_grid);

    auto* dock = m_dock = new QDockWidget(text::PropertyBarTitle, this);
    dock->setObjectName(QStringLiteral("Eigenschaften"));
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    m_bar = new EigenschaftLeiste(TableBar(), dock);
    dock->setWidget(m_bar);
    addDockWidget(Qt::RightDockWidgetArea, dock);
    // A bar the user left floating floats there again.
    const Settings settings;
    const QString user = Session::Current().UserName();
    if (settings.Contains(user, kBarX) && settings.Contains(user, kBarY)) {
        dock->setFloating(true);
        dock->move(settings.Int(user, kBarX, 0) + 2, settings.Int(user, kBarY, 150) + 18);
    }
    document.SetPropertyBar(m_bar);
    using Z = EigenschaftLeiste::Zahl;
    connect(m_bar, &EigenschaftLeiste::FormatChosen, &document,
            [&document](const QString& name) { document.Catalogue().OnChoose(name); });
    connect(m_bar, &EigenschaftLeiste::CaptionEdited, &document, [&document](const QString& title) {
        document.SetColumnTitle(document.CurrentColumn(), title);
    });
    connect(m_bar, &EigenschaftLeiste::FieldEdited, &document, [&document](const QString& fields) {
        document.SetColumnFields(document.CurrentColumn(), fields);
    });
    connect(m_bar, &EigenschaftLeiste::NumberEdited, &document, [&document](Z which, int value) {
        if (which == Z::Width)
            document.SetColumnWidth(document.CurrentColumn(), value);
        else if (which == Z::Height)
            document.SetRowHeight(value);
    });

    // Face and size of the current column.
    auto* format = new LFormatBar(this);
    format->setMovable(false);
    addToolBar(Qt::TopToolBarArea, format);
    const auto current = [&document]() -> std::optional<QTextCharFormat> {
        if (!document.HasCurrentColumn())
            return std::nullopt;
        const SchriftBeschreibung& font =
            document.Layout().columns[size_t(document.CurrentColumn())].font;
        QTextCharFormat chars;
        chars.setFontFamilies({font.face});
        chars.setFontPointSize(font.size);
        return chars;
    };
    connect(format, &LFormatBar::FormatApplied, &document, [&document](const QTextCharFormat& f) {
        const QStringList families = f.fontFamilies().toStringList();
        document.ApplyFontFace(families.value(0), f.hasProperty(QTextFormat::FontPointSize)
                                                      ? int(f.fontPointSize())
                                                      : 0);
    });
    connect(format, &LFormatBar::Returned, m_grid, [this] { m_grid->setFocus(); });
    for (auto signal :
         {&TabelleDesignerDoc::CurrentColumnChanged, &TabelleDesignerDoc::LayoutChanged})
        connect(&document, signal, format,
                [format, current] { format->UpdateFromOwner(current()); });
    format->UpdateFromOwner(current());
}

TabelleDesignerRahmen::~TabelleDesignerRahmen()
{
    // The stored point is where the bar's frame starts, as the profile has always kept it.
    Settings settings;
    const QString user = Session::Current().UserName();
    if (m_dock->isFloating()) {
        const QRect frame = m_dock->frameGeometry();
        settings.SetValue(user, kBarX, frame.left() - 2);
        settings.SetValue(user, kBarY, frame.top() - 18);
    } else {
        settings.Remove(user, kBarX);
        settings.Remove(user, kBarY);
    }
}

void TabelleDesignerRahmen::closeEvent(QCloseEvent* event)
{
    // The document destroys the window itself once it has closed.
    event->ignore();
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    m_document.CloseDesigner(true);
}
