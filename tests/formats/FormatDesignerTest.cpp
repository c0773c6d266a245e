// The print-format designer as a user works with it: objects drawn and named with the mouse and
// keyboard on the page, undone and redone step by step, stored in the catalogue and printed.

#include "resources/texts/FormatDesigner.h"

#include "SampleFormats.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/formats/Formatkatalog.h"
#include "designer/EigenschaftDock.h"
#include "designer/EigenschaftLeiste.h"
#include "formats/DruckFormat.h"
#include "formats/DruckMaler.h"
#include "formats/Druckobjekt.h"
#include "formats/EtikettenDialog.h"
#include "formats/designer/VorlageDesignerDoc.h"
#include "formats/designer/VorlageDesignerView.h"
#include "formats/designer/VorlageTextEdit.h"
#include "foundation/Drawing.h"
#include "foundation/controls/combos/LZoomComboBox.h"
#include "foundation/controls/fonts/LFontDialog.h"
#include "foundation/controls/fonts/LFormatBar.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/commands/Designer.h"
#include "resources/commands/Editing.h"
#include "resources/commands/PrintFormats.h"
#include "resources/commands/Records.h"
#include "resources/commands/SideWindows.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Controls.h"
#include "resources/texts/Designer.h"
#include "shell/ApplicationPrinter.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/StatusPanes.h"
#include "shell/commands/CommandRouter.h"
#include "shell/menus/MenuModel.h"
#include "support/FileChoice.h"
#include "support/ModalDriver.h"
#include "support/app/AppFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>

namespace {

VorlageDesignerDoc* Designer()
{
    const auto open = Documents::OfKind(DocumentKind::FormatDesigner);
    return open.empty() ? nullptr : static_cast<VorlageDesignerDoc*>(open.front());
}

VorlageDesignerView& ViewOf(VorlageDesignerDoc& designer)
{
    return *designer.Window()->findChild<VorlageDesignerView*>();
}

void Mouse(QWidget& view, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, view.mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(&view, &event);
}

// Drags with the left button in steps, as a hand would; the points are on the paper.
void Drag(VorlageDesignerView& view, QPoint from, QPoint to)
{
    const QPoint a = view.ToDevice(from), b = view.ToDevice(to);
    Mouse(view, QEvent::MouseButtonPress, a, Qt::LeftButton);
    for (int step = 1; step <= 4; ++step)
        Mouse(view, QEvent::MouseMove, a + (b - a) * step / 4, Qt::LeftButton);
    Mouse(view, QEvent::MouseButtonRelease, b, Qt::NoButton);
}

// Text objects in the boxes, all marked, as one pasted step.
void PlaceTexts(VorlageDesignerDoc& designer, const std::vector<QRect>& boxes)
{
    designer.Objects().clear();
    for (const QRect& box : boxes) {
        VorlageObjekt object(ObjektArt::Text, VorlageArt::Karteikarte);
        object.rect = box;
        object.marked = true;
        designer.Objects().push_back(object);
    }
    designer.MarkChanged(text::StepPaste);
}

struct PdfWord
{
    QString text;
    double x = 0, y = 0; // tenths of a millimetre from the paper's top left corner
};

std::vector<PdfWord> Words(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    process.waitForFinished();
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression word(
        QStringLiteral("<word xMin=.([0-9.]+). yMin=.([0-9.]+). [^>]*>([^<]*)<"));
    std::vector<PdfWord> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words.push_back({m.captured(3)
                             .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                             .replace(QStringLiteral("&gt;"), QStringLiteral(">")),
                         m.captured(1).toDouble() * 254.0 / 72.0,
                         m.captured(2).toDouble() * 254.0 / 72.0});
    }
    return words;
}

class FormatDesigner : public AppFixture
{
protected:
    void TearDown() override
    {
        if (VorlageDesignerDoc* designer = Designer())
            designer->CloseDesigner(false);
        QApplication::processEvents();
        AppFixture::TearDown();
    }

    VorlageDesignerDoc& OpenEmptyCardDesigner()
    {
        EXPECT_TRUE(Start({WriteSample(3)}));
        EXPECT_TRUE(Trigger(command::DesignIndexCards));
        VorlageDesignerDoc* designer = Designer();
        EXPECT_NE(designer, nullptr);
        return *designer;
    }
    // Draws an object of the tool over the box and types its text on the page.
    void DrawAndName(VorlageDesignerDoc& designer, const Command& tool, const QRect& box,
                     const QString& text)
    {
        VorlageDesignerView& view = ViewOf(designer);
        ASSERT_TRUE(Trigger(tool));
        Drag(view, box.topLeft(), box.bottomRight());
        ASSERT_GE(designer.CurrentIndex(), 0);
        QTest::keyClick(&view, Qt::Key_Return);
        VorlageTextEdit* editor = view.Editor();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    }
};

// Another user, in a catalogue of his own, saves the format of record 1 with these entries.
void SaveAsAnotherUser(const QString& catalogue, const QString& path, const QStringList& entries)
{
    auto other = Formatkatalog::Open(catalogue, Formatkatalog::Missing::Refuse);
    ASSERT_NE(other, nullptr);
    const std::optional<Format> loaded = other->Load(1);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(other->Save(*loaded, loaded->name, entries, path).recNo, 1u);
}

// The entries of record 1 as the catalogue holds them now.
QStringList StoredEntries(const QString& catalogue)
{
    auto reader = Formatkatalog::Open(catalogue, Formatkatalog::Missing::Refuse);
    const std::optional<Format> format = reader ? reader->Load(1) : std::nullopt;
    return format ? format->entries : QStringList();
}
} // namespace

TEST_F(FormatDesigner, AFormatDrawnWithTheMousePrintsAsItLooks)
{
    VorlageDesignerDoc& designer = OpenEmptyCardDesigner();
    DrawAndName(designer, command::InsertDataField, QRect(200, 300, 700, 100),
                QStringLiteral("NACHNAME"));
    DrawAndName(designer, command::InsertLabel, QRect(200, 800, 800, 100),
                QStringLiteral("Mitglied"));
    ASSERT_EQ(designer.Objects().size(), 2u);
    EXPECT_EQ(designer.Objects()[0].object.text, QStringLiteral("NACHNAME"));
    EXPECT_EQ(designer.Objects()[1].object.text, QStringLiteral("Mitglied"));

    // Moved with the mouse, the text snaps to the 3 mm grid.
    const QRect before = designer.Objects()[1].rect;
    Drag(ViewOf(designer), before.center(), before.center() + QPoint(400, 600));
    const QRect moved = designer.Objects()[1].rect;
    EXPECT_EQ(moved.x() % 30, 0);
    EXPECT_EQ(moved.y() % 30, 0);
    EXPECT_GT(moved.y(), before.y() + 500);
    EXPECT_EQ(moved.size(), before.size());

    // One undo takes back the move and nothing else; redo brings it back.
    ASSERT_TRUE(Trigger(command::Undo));
    EXPECT_EQ(designer.Objects()[1].rect, before);
    EXPECT_EQ(designer.Objects()[1].object.text, QStringLiteral("Mitglied"));
    ASSERT_TRUE(Trigger(command::Redo));
    EXPECT_EQ(designer.Objects()[1].rect, moved);

    ASSERT_TRUE(designer.SaveFormat(QStringLiteral("Mit der Maus")));
    EXPECT_FALSE(designer.IsChanged());
    EXPECT_EQ(designer.Modus(), Designermodus::Anzeigen);

    // The catalogue holds the objects where they were drawn.
    auto catalogue = Formatkatalog::Open(designer.Path(), Formatkatalog::Missing::Refuse);
    ASSERT_NE(catalogue, nullptr);
    const auto recNo = catalogue->Find(QStringLiteral("Mit der Maus"));
    ASSERT_TRUE(recNo);
    const DruckFormat stored = LoadDruckFormat(*catalogue->Load(*recNo));
    catalogue.reset();
    ASSERT_EQ(stored.elements.size(), 2u);
    EXPECT_EQ(stored.elements[1].object.x, moved.x());
    EXPECT_EQ(stored.elements[1].object.y, moved.y());

    // The page printed to PDF shows both where they stand on the page.
    const QString pdf = Folder() + QStringLiteral("/karte.pdf");
    WhenShown<QFileDialog>([pdf](QFileDialog& files) {
        ChooseFile(files, pdf);
        QMetaObject::invokeMethod(&files, "accept");
    });
    ASSERT_TRUE(Trigger(command::ListPrint));
    const std::vector<PdfWord> words = Words(pdf);
    const auto find = [&](const QString& text) {
        for (const PdfWord& word : words) {
            if (word.text == text)
                return word;
        }
        return PdfWord{};
    };
    const PdfWord field = find(QStringLiteral("<NACHNAME>"));
    const PdfWord label = find(QStringLiteral("Mitglied"));
    ASSERT_FALSE(field.text.isEmpty()) << words.size();
    ASSERT_FALSE(label.text.isEmpty());
    // Left edges within a millimetre of the box; the data field's frame adds its margin.
    EXPECT_NEAR(field.x, 200, 12);
    EXPECT_NEAR(field.y, 300, 15);
    EXPECT_NEAR(label.x, moved.x(), 10);
    EXPECT_NEAR(label.y, moved.y(), 15);
    EXPECT_TRUE(Messages().Done());
}

TEST_F(FormatDesigner, KeysSizeUpTo3000OnBothAxesAndNeverBelow25)
{
    VorlageDesignerDoc& designer = OpenEmptyCardDesigner();
    VorlageDesignerView& view = ViewOf(designer);
    ASSERT_TRUE(Trigger(command::InsertLabel));
    Drag(view, QPoint(100, 2900), QPoint(200, 2990));
    ASSERT_EQ(designer.Objects().size(), 1u);
    QRect& rect = designer.Objects()[0].rect;
    // Leaving the field's place alone: an object low on an A4 page stays where it is.
    rect = QRect(2950, 2950, 30, 30);
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(&view, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
    }
    EXPECT_EQ(rect, QRect(2950, 2950, 50, 50));
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(&view, Qt::Key_Up, Qt::ShiftModifier);
        QTest::keyClick(&view, Qt::Key_Left, Qt::ShiftModifier);
    }
    EXPECT_EQ(rect.size(), QSize(25, 25));
    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_EQ(rect.topLeft(), QPoint(2950, 2951));
}

TEST_F(FormatDesigner, UndoThatRunsOutIsStillChangedUnlessBackAtTheStoredFormat)
{
    VorlageDesignerDoc& designer = OpenEmptyCardDesigner();
    VorlageDesignerView& view = ViewOf(designer);
    ASSERT_TRUE(Trigger(command::InsertLabel));
    Drag(view, QPoint(300, 300), QPoint(600, 400));
    ASSERT_TRUE(designer.SaveFormat(QStringLiteral("Stufen")));
    const int x = designer.Objects()[0].rect.x();
    // Six moves: only four older states are kept.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(&view, Qt::Key_Right);
    EXPECT_EQ(designer.Modus(), Designermodus::Editieren);
    int undone = 0;
    while (designer.CanUndo() && undone < 10) {
        ASSERT_TRUE(Trigger(command::Undo));
        ++undone;
    }
    EXPECT_EQ(undone, 4);
    EXPECT_EQ(designer.Objects()[0].rect.x(), x + 2);
    EXPECT_TRUE(designer.IsChanged());
    EXPECT_EQ(designer.Modus(), Designermodus::Editieren);

    // Back at the stored state after fewer steps than the limit: unchanged, browsing again.
    ASSERT_TRUE(designer.SaveFormat(QStringLiteral("Stufen")));
    QTest::keyClick(&view, Qt::Key_Down);
    QTest::keyClick(&view, Qt::Key_Down);
    ASSERT_TRUE(Trigger(command::Undo));
    EXPECT_TRUE(designer.IsChanged());
    ASSERT_TRUE(Trigger(command::Undo));
    EXPECT_FALSE(designer.IsChanged());
    EXPECT_EQ(designer.Modus(), Designermodus::Anzeigen);
}

TEST_F(FormatDesigner, ANameIsCutBeforeItIsComparedAndTheChosenRecordIsWritten)
{
    const QString path = WriteSample(3);
    const QString thirty = QStringLiteral("Karteikarte mit langem Namen X");
    ASSERT_EQ(thirty.size(), 30);
    {
        auto catalogue = Formatkatalog::Open(Formatkatalog::PathFor(path, KatalogArt::Karteikarte),
                                             Formatkatalog::Missing::Create);
        ASSERT_NE(catalogue, nullptr);
        Druckobjekt object = NewDruckobjekt(ObjektArt::Text, VorlageArt::Karteikarte);
        object.x = 300;
        object.y = 300;
        object.width = object.height = 200;
        for (const QString& name : {thirty, QStringLiteral("Andere")})
            ASSERT_NE(catalogue->Save({}, name, {DruckobjektEntry(object, 0)}, path).recNo, 0u);
    }
    SetLastFormat(KatalogArt::Karteikarte, path, QStringLiteral("Andere"));
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::DesignIndexCards));
    VorlageDesignerDoc& designer = *Designer();
    ASSERT_EQ(designer.FormatName(), QStringLiteral("Andere"));
    VorlageDesignerView& view = ViewOf(designer);
    designer.SelectObject(0);
    QTest::keyClick(&view, Qt::Key_Right);
    ASSERT_EQ(designer.Operation(), Entwurfsart::Aenderung);

    // The longer name is the other format's once cut to 30, so the question comes.
    Messages().Expect(text::FormatNameExists, Answer::Ok);
    ASSERT_TRUE(designer.SaveFormat(thirty + QStringLiteral(" und mehr")));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(designer.FormatName(), thirty);
    // Saved again, the record the designer shows is written, not the first of the name.
    QTest::keyClick(&view, Qt::Key_Right);
    ASSERT_TRUE(designer.SaveFormat(thirty));

    auto catalogue = Formatkatalog::Open(designer.Path(), Formatkatalog::Missing::Refuse);
    ASSERT_NE(catalogue, nullptr);
    std::vector<int> xs;
    for (const Format& format : catalogue->List()) {
        if (format.name == thirty)
            xs.push_back(LoadDruckFormat(*catalogue->Load(format.recNo)).elements.at(0).object.x);
    }
    EXPECT_EQ(xs, (std::vector<int>{300, 302}));
}

TEST_F(FormatDesigner, TheEditorOnThePageRecordsOneStepForAChangeAndNoneOtherwise)
{
    VorlageDesignerDoc& designer = OpenEmptyCardDesigner();
    VorlageDesignerView& view = ViewOf(designer);
    DrawAndName(designer, command::InsertLabel, QRect(300, 300, 600, 100), QStringLiteral("Kunde"));
    const int steps = designer.UndoCount();
    // Opened and left with Enter unchanged: no step.
    QTest::keyClick(&view, Qt::Key_Return);
    ASSERT_NE(view.Editor(), nullptr);
    QTest::keyClick(view.Editor(), Qt::Key_Return);
    EXPECT_EQ(designer.UndoCount(), steps);
    // Typing, then Escape: the text stays as it was.
    QTest::keyClick(&view, Qt::Key_Return);
    QTest::keyClicks(view.Editor(), QStringLiteral("xyz"));
    QTest::keyClick(view.Editor(), Qt::Key_Escape);
    EXPECT_EQ(designer.Objects()[0].object.text, QStringLiteral("Kunde"));
    EXPECT_EQ(designer.UndoCount(), steps);
    // A date cannot be edited on the page; Tab in the editor keeps the text and goes on.
    ASSERT_TRUE(Trigger(command::InsertDateField));
    Drag(view, QPoint(300, 600), QPoint(900, 700));
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(view.Editor(), nullptr);
    designer.SelectObject(0);
    QTest::keyClick(&view, Qt::Key_Return);
    view.Editor()->selectAll();
    QTest::keyClicks(view.Editor(), QStringLiteral("Kundin"));
    QTest::keyClick(view.Editor(), Qt::Key_Tab);
    EXPECT_EQ(designer.Objects()[0].object.text, QStringLiteral("Kundin"));
    EXPECT_EQ(designer.CurrentIndex(), 1);
    EXPECT_EQ(designer.UndoName(), text::StepCaption.Str());
}

// A double click on a tall object, a list's column, opens the editor with its text in the first
// line, where the page shows it, not out of sight in the box's middle.
TEST_F(FormatDesigner, TheEditorOfATallObjectShowsItsTextAtTheTop)
{
    VorlageDesignerDoc& designer = OpenEmptyCardDesigner();
    VorlageDesignerView& view = ViewOf(designer);
    DrawAndName(designer, command::InsertDataField, QRect(200, 150, 500, 650),
                QStringLiteral("VORNAME+NACHNAME"));
    const QPoint inside = view.ToDevice(QPoint(450, 475));
    Mouse(view, QEvent::MouseButtonPress, inside, Qt::LeftButton);
    Mouse(view, QEvent::MouseButtonRelease, inside, Qt::NoButton);
    Mouse(view, QEvent::MouseButtonDblClick, inside, Qt::LeftButton);
    Mouse(view, QEvent::MouseButtonRelease, inside, Qt::NoButton);
    VorlageTextEdit* editor = view.Editor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->isVisible());
    const int line = editor->fontMetrics().height();
    ASSERT_GT(editor->height(), 4 * line);
    const QImage shown = editor->grab().toImage();
    int top = -1;
    for (int y = 0; y < shown.height() && top < 0; ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (qGray(shown.pixel(x, y)) < 100) {
                top = y;
                break;
            }
        }
    }
    EXPECT_GE(top, 0) << "the text is drawn";
    EXPECT_LT(top, 2 * line) << "in the first line of a box " << editor->height() << " high";
    QTest::keyClick(editor, Qt::Key_Escape);
}

TEST_F(FormatDesigner, CtrlDragCopiesAndTheKeysWalkBetweenObjects)
{
    VorlageDesignerDoc& designer = OpenEmptyCardDesigner();
    VorlageDesignerView& view = ViewOf(designer);
    for (const QRect& box : {QRect(300, 300, 300, 100), QRect(900, 330, 300, 100)}) {
        ASSERT_TRUE(Trigger(command::InsertLabel));
        Drag(view, box.topLeft(), box.bottomRight());
    }
    ASSERT_EQ(designer.Objects().size(), 2u);
    // Ctrl+Left from the right object reaches the left one; nothing lies left of that.
    QTest::keyClick(&view, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(designer.CurrentIndex(), 0);
    QTest::keyClick(&view, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(designer.CurrentIndex(), 0);
    // Shift+Tab on the first goes round to the last.
    QTest::keyClick(&view, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(designer.CurrentIndex(), 1);

    // A drag with Ctrl leaves the object and puts a copy where it is dropped, as one step.
    const QRect source = designer.Objects()[1].rect;
    const QPoint a = view.ToDevice(source.center()),
                 b = view.ToDevice(source.center() + QPoint(0, 600));
    QMouseEvent press(QEvent::MouseButtonPress, a, view.mapToGlobal(a), Qt::LeftButton,
                      Qt::LeftButton, Qt::ControlModifier);
    QApplication::sendEvent(&view, &press);
    for (int step = 1; step <= 4; ++step) {
        const QPoint at = a + (b - a) * step / 4;
        QMouseEvent move(QEvent::MouseMove, at, view.mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::ControlModifier);
        QApplication::sendEvent(&view, &move);
    }
    QMouseEvent release(QEvent::MouseButtonRelease, b, view.mapToGlobal(b), Qt::LeftButton,
                        Qt::NoButton, Qt::ControlModifier);
    QApplication::sendEvent(&view, &release);
    ASSERT_EQ(designer.Objects().size(), 3u);
    EXPECT_EQ(designer.Objects()[1].rect, source);
    EXPECT_GT(designer.Objects()[2].rect.y(), source.y() + 500);
    EXPECT_EQ(designer.UndoName(), text::StepDuplicate.Str());
    ASSERT_TRUE(Trigger(command::Undo));
    EXPECT_EQ(designer.Objects().size(), 2u);
}

TEST_F(FormatDesigner, ANewFormatDrawnNamedAndSavedIsInTheCatalogueAndLoadsAgain)
{
    VorlageDesignerDoc& designer = OpenEmptyCardDesigner();
    EXPECT_EQ(designer.Operation(), Entwurfsart::Neu);
    auto* name = designer.Window()->findChild<QLineEdit*>(QStringLiteral("Formatname"));
    ASSERT_NE(name, nullptr);
    {
        // Nothing on the page, then no name: not stored.
        name->setText(QStringLiteral("Adresse"));
        Messages().Expect(text::NoFieldsPresent);
        EXPECT_TRUE(Trigger(command::SaveRecord));
        EXPECT_TRUE(Messages().Done());
    }
    // The field is named by its display name without the underscore.
    DrawAndName(designer, command::InsertDataField, QRect(200, 300, 700, 100),
                QStringLiteral("Vorname+NACHNAME"));
    DrawAndName(designer, command::InsertLabel, QRect(200, 400, 700, 100), QStringLiteral("Kunde"));
    designer.Objects()[0].rect = QRect(200, 300, 700, 100);
    designer.Objects()[1].rect = QRect(200, 400, 700, 100);
    const QRect drawn = designer.Objects()[1].rect;
    name->clear();
    Messages().Expect(text::FormatNameMissing);
    EXPECT_TRUE(Trigger(command::SaveRecord));
    EXPECT_TRUE(Messages().Done());

    // Sharing an edge is no overlap: saved without a question.
    name->setText(QStringLiteral("Adresse"));
    ASSERT_TRUE(Trigger(command::SaveRecord));
    EXPECT_EQ(designer.Modus(), Designermodus::Anzeigen);
    EXPECT_EQ(designer.FormatName(), QStringLiteral("Adresse"));
    EXPECT_EQ(designer.Catalogue().Names(), QStringList{QStringLiteral("Adresse")});

    // A second format, then the first chosen in the bar comes back as it was drawn.
    ASSERT_TRUE(Trigger(command::FormatNew));
    DrawAndName(designer, command::InsertLabel, QRect(500, 500, 300, 100), QStringLiteral("B"));
    name->setText(QStringLiteral("Zweite"));
    ASSERT_TRUE(Trigger(command::SaveRecord));
    designer.Catalogue().OnChoose(0);
    ASSERT_EQ(designer.Objects().size(), 2u);
    EXPECT_EQ(designer.Objects()[0].object.text, QStringLiteral("Vorname+NACHNAME"));
    EXPECT_EQ(designer.Objects()[1].rect, drawn);

    // Duplicate, then revert: the original stays; delete leaves the other one.
    ASSERT_TRUE(Trigger(command::FormatDuplicate));
    EXPECT_TRUE(name->text().isEmpty());
    ASSERT_TRUE(Trigger(command::RevertRecord));
    EXPECT_EQ(designer.FormatName(), QStringLiteral("Adresse"));
    // The question names the format on a line of its own; Enter keeps it.
    Messages().ExpectContaining(text::DeleteFormatQuestion.Str() + u"\n„Adresse“"_qs,
                                Answer::Cancel);
    ASSERT_TRUE(Trigger(command::FormatDelete));
    EXPECT_EQ(Messages().Shown().back().preferred, Answer::Cancel);
    EXPECT_EQ(designer.Catalogue().Names().size(), 2);
    Messages().ExpectContaining(text::DeleteFormatQuestion.Str(), Answer::Ok);
    ASSERT_TRUE(Trigger(command::FormatDelete));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(designer.Catalogue().Names(), QStringList{QStringLiteral("Zweite")});
    EXPECT_EQ(designer.FormatName(), QStringLiteral("Zweite"));
}

TEST_F(FormatDesigner, FieldsAreCheckedAndOverlapsAskedOnceBeforeSaving)
{
    VorlageDesignerDoc& designer = OpenEmptyCardDesigner();
    auto* name = designer.Window()->findChild<QLineEdit*>(QStringLiteral("Formatname"));
    DrawAndName(designer, command::InsertDataField, QRect(200, 300, 700, 100),
                QStringLiteral("Nachname+"));
    name->setText(QStringLiteral("Geprueft"));
    struct Case
    {
        QString text;
        QString message; // empty: saved
    };
    const Case cases[] = {
        {QStringLiteral("Nachname+"), text::FieldNotInFile.Str()},
        {QStringLiteral("Unbekannt"), text::FieldNotInFile.Str() + QStringLiteral("UNBEKANNT")},
        {QStringLiteral(" "), text::FieldNameMissing.Str()},
        {QStringLiteral("Lfd."), QString()},
    };
    for (const Case& c : cases) {
        designer.Objects()[0].object.text = c.text;
        if (!c.message.isEmpty())
            Messages().ExpectContaining(c.message);
        EXPECT_EQ(designer.ValidateFormat(), c.message.isEmpty()) << c.text.toStdString();
        EXPECT_TRUE(Messages().Done()) << c.text.toStdString();
    }
    // Two further objects each overlapping the first: one question, and No keeps editing.
    DrawAndName(designer, command::InsertLabel, QRect(250, 350, 300, 100), QStringLiteral("A"));
    DrawAndName(designer, command::InsertLabel, QRect(600, 350, 300, 100), QStringLiteral("B"));
    designer.Objects()[1].rect = QRect(250, 350, 300, 100);
    designer.Objects()[2].rect = QRect(600, 350, 300, 100);
    Messages().Expect(text::ObjectsOverlap, Answer::No);
    EXPECT_FALSE(designer.ValidateFormat());
    EXPECT_TRUE(Messages().Done());
    Messages().Expect(text::ObjectsOverlap, Answer::Yes);
    EXPECT_TRUE(designer.ValidateFormat());
    EXPECT_TRUE(Messages().Done());
}

// Labels print what lies on the first label: an object moved past its edge is asked about at
// Speichern, also after the overlap question, and No keeps editing with that object current.
TEST_F(FormatDesigner, ALabelObjectBeyondTheLabelIsAskedAboutBeforeSaving)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(WriteSampleFormats(path));
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::DesignLabels));
    QApplication::processEvents();
    VorlageDesignerDoc* found = Designer();
    ASSERT_NE(found, nullptr);
    VorlageDesignerDoc& designer = *found;
    ASSERT_GE(designer.Objects().size(), 2u);
    EXPECT_TRUE(designer.ValidateFormat());
    EXPECT_TRUE(Messages().Done());

    const EtikettenLayout& label = designer.Layout();
    const int last = int(designer.Objects().size()) - 1;
    designer.ClearSelection();
    designer.SelectObject(last);
    const int height = designer.Objects()[std::size_t(last)].rect.normalized().height();
    designer.SetCurrentNumber(EigenschaftLeiste::Zahl::Y, label.top + label.height - height / 2);
    designer.ClearSelection();
    designer.SelectObject(0);
    Messages().Expect(text::ObjectsOutsideLabel, Answer::No);
    ASSERT_TRUE(Trigger(command::SaveFormat));
    EXPECT_TRUE(Messages().Done());
    EXPECT_TRUE(designer.Catalogue().Editing());
    EXPECT_EQ(designer.CurrentIndex(), last);

    // Wholly below the label and over another object: both questions, then it is saved.
    designer.Objects()[0].rect.translate(0, label.height + label.gapDown);
    designer.Objects()[std::size_t(last)].rect = designer.Objects()[0].rect;
    Messages().Expect(text::ObjectsOverlap, Answer::Yes);
    Messages().Expect(text::ObjectsOutsideLabel, Answer::Yes);
    ASSERT_TRUE(Trigger(command::SaveFormat));
    EXPECT_TRUE(Messages().Done());
    EXPECT_FALSE(designer.Catalogue().Editing());
}

// The bar's field box opens its list at one click, its rows spaced as a plain box's; a picture
// object is placed as an empty frame, without a file dialog.
TEST_F(FormatDesigner, TheFieldBoxOpensAtOneClickAndAPictureIsPlacedEmpty)
{
    VorlageDesignerDoc& designer = OpenEmptyCardDesigner();
    ASSERT_TRUE(Trigger(command::InsertPicture));
    Drag(ViewOf(designer), QPoint(600, 300), QPoint(900, 600));
    ASSERT_EQ(designer.Objects().size(), 1u);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(designer.Objects()[0].object.text.isEmpty());

    ASSERT_TRUE(Trigger(command::InsertDataField));
    Drag(ViewOf(designer), QPoint(100, 100), QPoint(400, 200));
    ASSERT_EQ(designer.Objects().size(), 2u);
    auto* field = designer.Window()->findChild<QComboBox*>(QStringLiteral("Feldliste"));
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->isEnabled());
    ASSERT_GT(field->count(), 2);
    // A field stored in capitals, as the sample formats hold it: opening the list takes no
    // entry of it in its place.
    designer.Objects()[1].object.text = QStringLiteral("FIRMA");
    designer.Refresh();
    ASSERT_EQ(field->currentText(), u"FIRMA");
    QTest::mouseClick(field->lineEdit(), Qt::LeftButton);
    EXPECT_TRUE(field->view()->isVisible());
    QApplication::processEvents();
    EXPECT_EQ(designer.Objects()[1].object.text, u"FIRMA");
    QComboBox plain;
    plain.addItems({field->itemText(1), field->itemText(2)});
    plain.showPopup();
    EXPECT_GE(field->view()->sizeHintForRow(1), plain.view()->sizeHintForRow(1));
    plain.hidePopup();
    field->hidePopup();
}

// A caption typed into the bar and not yet committed by leaving the box counts as a change when
// the designer closes: it is taken over and asked about.
TEST_F(FormatDesigner, TheCloseTakesOverWhatIsTypedIntoThePropertyBar)
{
    VorlageDesignerDoc& designer = OpenEmptyCardDesigner();
    DrawAndName(designer, command::InsertLabel, QRect(300, 300, 300, 100), QStringLiteral("A"));
    ASSERT_TRUE(designer.SaveFormat(QStringLiteral("Getippt")));
    ASSERT_FALSE(designer.IsChanged());
    designer.SelectObject(0);
    auto* caption = designer.Window()->findChild<EigenschaftLeiste*>()->findChild<QLineEdit*>(
        QStringLiteral("Bezeichnung"));
    ASSERT_TRUE(caption && caption->isEnabled());
    caption->setFocus();
    caption->selectAll();
    QTest::keyClicks(caption, QStringLiteral("Zx"));
    Messages().Expect(text::SaveChanges, Answer::Cancel);
    EXPECT_FALSE(designer.CloseDesigner(true));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(designer.Objects()[0].object.text, QStringLiteral("Zx"));
    Messages().Expect(text::SaveChanges, Answer::No);
    ASSERT_TRUE(designer.CloseDesigner(true));
}

TEST_F(FormatDesigner, ThePropertyBarMovesTheMarkedObjectsButNotOffThePage)
{
    VorlageDesignerDoc& designer = OpenEmptyCardDesigner();
    VorlageDesignerView& view = ViewOf(designer);
    DrawAndName(designer, command::InsertLabel, QRect(300, 300, 300, 100), QStringLiteral("A"));
    auto* bar = designer.Window()->findChild<EigenschaftLeiste*>();
    ASSERT_NE(bar, nullptr);
    auto* caption = bar->findChild<QLineEdit*>(QStringLiteral("Bezeichnung"));
    // The page's editor shows its typing in the bar.
    QTest::keyClick(&view, Qt::Key_Return);
    ASSERT_NE(view.Editor(), nullptr);
    QTest::keyClicks(view.Editor(), QStringLiteral("BC"));
    EXPECT_TRUE(caption->text().endsWith(QStringLiteral("BC")));
    QTest::keyClick(view.Editor(), Qt::Key_Return);

    DrawAndName(designer, command::InsertLabel, QRect(900, 600, 300, 100), QStringLiteral("D"));
    designer.Objects()[0].rect = QRect(300, 300, 300, 100);
    designer.Objects()[1].rect = QRect(900, 600, 300, 100);
    const auto boxes = bar->findChildren<QSpinBox*>();
    ASSERT_EQ(boxes.size(), 4);
    QSpinBox* x = boxes[0];
    QSpinBox* y = boxes[1];
    // A4 is 2970 high: Y reaches 3000.
    y->setValue(2900);
    EXPECT_EQ(designer.Objects()[1].rect.y(), 2900);
    y->setValue(600);

    designer.SelectAll();
    designer.SelectObject(1);
    designer.Refresh();
    ASSERT_EQ(x->value(), 900);
    // With several marked only the position may be typed.
    EXPECT_FALSE(caption->isEnabled());
    EXPECT_FALSE(boxes[2]->isEnabled());
    // Left by 400 would take the first off the page: refused, the bar shows 900 again.
    x->setValue(500);
    EXPECT_EQ(x->value(), 900);
    EXPECT_EQ(designer.Objects()[0].rect.x(), 300);
    // Left by 200: both go.
    x->setValue(700);
    EXPECT_EQ(designer.Objects()[0].rect.x(), 100);
    EXPECT_EQ(designer.Objects()[1].rect.x(), 700);
    EXPECT_EQ(designer.Objects()[1].rect.size(), QSize(300, 100));
}

TEST_F(FormatDesigner, BlockCommandsLineUpOnTheBoxRoundTheMarkedObjects)
{
    VorlageDesignerDoc& designer = OpenEmptyCardDesigner();
    struct Fall
    {
        const Command* command;
        QRect first, second;
    };
    // Two objects 100 and 40 wide at x 0 and 200: the box runs from 0 to 240, 100 to 250.
    const Fall cases[] = {
        {&command::BlockLeft, {0, 100, 100, 50}, {0, 200, 40, 50}},
        {&command::BlockCentre, {70, 100, 100, 50}, {100, 200, 40, 50}},
        {&command::BlockWidth, {0, 100, 240, 50}, {0, 200, 240, 50}},
        {&command::BlockRight, {140, 100, 100, 50}, {200, 200, 40, 50}},
        {&command::BlockTop, {0, 100, 100, 50}, {200, 100, 40, 50}},
        {&command::BlockHeight, {0, 100, 100, 150}, {200, 100, 40, 150}},
        {&command::BlockBottom, {0, 200, 100, 50}, {200, 200, 40, 50}},
    };
    for (const Fall& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.command->text).toStdString());
        PlaceTexts(designer, {QRect(0, 100, 100, 50), QRect(200, 200, 40, 50)});
        const int steps = designer.UndoCount();
        ASSERT_TRUE(Trigger(*c.command));
        EXPECT_EQ(designer.Objects()[0].rect, c.first);
        EXPECT_EQ(designer.Objects()[1].rect, c.second);
        EXPECT_EQ(designer.UndoCount(), qMin(steps + 1, 5));
    }
    // One marked object is not a block: the command is greyed, the call explains.
    PlaceTexts(designer, {QRect(0, 100, 100, 50)});
    EXPECT_FALSE(Trigger(command::BlockLeft));
    Messages().Expect(text::AlignNeedsTwo, Answer::Ok);
    designer.AlignSelection(Blockausrichtung::Links);
    EXPECT_TRUE(Messages().Done());

    // The snap step of 3 mm rounds halfway and below down, sizes stay 2.5 mm at least.
    PlaceTexts(designer, {QRect(44, 45, 10, 20), QRect(46, 0, 40, 30)});
    ASSERT_TRUE(Trigger(command::SnapToGrid));
    EXPECT_EQ(designer.Objects()[0].rect, QRect(30, 30, 25, 30));
    EXPECT_EQ(designer.Objects()[1].rect, QRect(60, 0, 30, 30));
}

TEST_F(FormatDesigner, FormatsOfOneNameStayApartAndRevertSaysWhenTheRecordIsGone)
{
    const QString path = WriteSample(3);
    const QString catalogue = Formatkatalog::PathFor(path, KatalogArt::Karteikarte);
    {
        auto writer = Formatkatalog::Open(catalogue, Formatkatalog::Missing::Create);
        ASSERT_NE(writer, nullptr);
        Druckobjekt object = NewDruckobjekt(ObjektArt::Text, VorlageArt::Karteikarte);
        object.y = 300;
        object.width = object.height = 200;
        for (const auto& [name, x] :
             {std::pair{u"Gleich", 300}, {u"Gleich", 500}, {u"Andere", 700}}) {
            object.x = x;
            ASSERT_NE(
                writer->Save({}, QString::fromUtf16(name), {DruckobjektEntry(object, 0)}, path)
                    .recNo,
                0u);
        }
    }
    SetLastFormat(KatalogArt::Karteikarte, path, QStringLiteral("Andere"));
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::DesignIndexCards));
    VorlageDesignerDoc& designer = *Designer();
    VorlageDesignerView& view = ViewOf(designer);
    ASSERT_EQ(designer.Catalogue().CurrentPosition(), 2);

    // The second of the two alike is the one chosen, and the one a revert reads again.
    designer.Catalogue().OnChoose(1);
    ASSERT_EQ(designer.Catalogue().CurrentPosition(), 1);
    EXPECT_EQ(designer.Objects().at(0).rect.x(), 500);
    designer.SelectObject(0);
    QTest::keyClick(&view, Qt::Key_Right);
    ASSERT_TRUE(Trigger(command::RevertRecord));
    EXPECT_EQ(designer.Objects().at(0).rect.x(), 500);
    EXPECT_EQ(designer.Modus(), Designermodus::Anzeigen);

    // Deleted by another user meanwhile: revert says so and shows the first format.
    designer.SelectObject(0);
    QTest::keyClick(&view, Qt::Key_Right);
    {
        auto other = Formatkatalog::Open(catalogue, Formatkatalog::Missing::Refuse);
        ASSERT_NE(other, nullptr);
        ASSERT_TRUE(other->Delete(other->List().at(1).recNo));
    }
    Messages().Expect(text::RecordDeletedMeanwhile, Answer::Ok);
    ASSERT_TRUE(Trigger(command::RevertRecord));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(designer.FormatName(), QStringLiteral("Gleich"));
    EXPECT_EQ(designer.Objects().at(0).rect.x(), 300);
    EXPECT_EQ(designer.Modus(), Designermodus::Anzeigen);
}

TEST_F(FormatDesigner, SavingOverAFormatAnotherUserSavedMeanwhileIsAskedAbout)
{
    const QString path = WriteSample(3);
    const QString catalogue = Formatkatalog::PathFor(path, KatalogArt::Karteikarte);
    Druckobjekt object = NewDruckobjekt(ObjektArt::Text, VorlageArt::Karteikarte);
    object.x = object.y = 300;
    object.width = object.height = 200;
    {
        auto writer = Formatkatalog::Open(catalogue, Formatkatalog::Missing::Create);
        ASSERT_NE(writer, nullptr);
        ASSERT_EQ(
            writer->Save({}, QStringLiteral("Karte"), {DruckobjektEntry(object, 0)}, path).recNo,
            1u);
    }
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::DesignIndexCards));
    VorlageDesignerDoc& designer = *Designer();
    VorlageDesignerView& view = ViewOf(designer);
    // Another user saves the format with its object elsewhere while this one moves it.
    const auto othersSave = [&](int x) {
        object.x = x;
        SaveAsAnotherUser(catalogue, path, {DruckobjektEntry(object, 0)});
    };
    const auto stored = [&] { return StoredEntries(catalogue); };
    const auto theirs = [&](int x) {
        Druckobjekt moved = object;
        moved.x = x;
        return QStringList{DruckobjektEntry(moved, 0)};
    };
    const auto move = [&] {
        designer.SelectObject(0);
        QTest::keyClick(&view, Qt::Key_Right);
        ASSERT_EQ(designer.Modus(), Designermodus::Editieren);
    };

    // Abbrechen: nothing is written, the edit goes on.
    move();
    const int mine = designer.Objects().at(0).rect.x();
    othersSave(700);
    Messages().Expect(text::FormatChangedElsewhere, Answer::Cancel);
    EXPECT_TRUE(Trigger(command::SaveRecord));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(stored(), theirs(700));
    EXPECT_EQ(designer.Modus(), Designermodus::Editieren);
    EXPECT_EQ(designer.Objects().at(0).rect.x(), mine);

    // Ja puts this user's version over the other's.
    Messages().Expect(text::FormatChangedElsewhere, Answer::Yes);
    EXPECT_TRUE(Trigger(command::SaveRecord));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(stored(), designer.FormatEntries());
    EXPECT_EQ(designer.Objects().at(0).rect.x(), mine);
    EXPECT_EQ(designer.Modus(), Designermodus::Anzeigen);

    // A save after one's own saves asks nothing; Nein shows the other user's version.
    move();
    ASSERT_TRUE(Trigger(command::SaveRecord));
    move();
    othersSave(500);
    Messages().Expect(text::FormatChangedElsewhere, Answer::No);
    EXPECT_TRUE(Trigger(command::SaveRecord));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(stored(), theirs(500));
    EXPECT_EQ(designer.Objects().at(0).rect.x(), 500);
    EXPECT_EQ(designer.Modus(), Designermodus::Anzeigen);

    // Deleting the format another user saved since it was shown asks too: Abbrechen and Nein
    // delete nothing, Nein shows his version; Ja deletes it.
    othersSave(400);
    Messages()
        .ExpectContaining(text::DeleteFormatQuestion.Str(), Answer::Ok)
        .Expect(text::FormatChangedElsewhereDelete, Answer::Cancel);
    ASSERT_TRUE(Trigger(command::FormatDelete));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(stored(), theirs(400));
    Messages()
        .ExpectContaining(text::DeleteFormatQuestion.Str(), Answer::Ok)
        .Expect(text::FormatChangedElsewhereDelete, Answer::No);
    ASSERT_TRUE(Trigger(command::FormatDelete));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(stored(), theirs(400));
    EXPECT_EQ(designer.Objects().at(0).rect.x(), 400);
    othersSave(300);
    Messages()
        .ExpectContaining(text::DeleteFormatQuestion.Str(), Answer::Ok)
        .Expect(text::FormatChangedElsewhereDelete, Answer::Yes);
    ASSERT_TRUE(Trigger(command::FormatDelete));
    EXPECT_TRUE(Messages().Done());
    EXPECT_TRUE(stored().isEmpty());
}

// Another user's change is asked about before the format's own checks: after Nein, answers to
// them would be moot.
TEST_F(FormatDesigner, AnotherUsersChangeIsAskedAboutBeforeTheFormatsOwnChecks)
{
    const QString path = WriteSample(3);
    const QString catalogue = Formatkatalog::PathFor(path, KatalogArt::Karteikarte);
    Druckobjekt first = NewDruckobjekt(ObjektArt::Text, VorlageArt::Karteikarte);
    first.x = first.y = 300;
    first.width = first.height = 200;
    Druckobjekt second = first;
    second.x = second.y = 350; // the two overlap
    const auto entries = [&](int x) {
        Druckobjekt moved = second;
        moved.x = x;
        return QStringList{DruckobjektEntry(first, 0), DruckobjektEntry(moved, 1)};
    };
    {
        auto writer = Formatkatalog::Open(catalogue, Formatkatalog::Missing::Create);
        ASSERT_NE(writer, nullptr);
        ASSERT_EQ(writer->Save({}, QStringLiteral("Karte"), entries(350), path).recNo, 1u);
    }
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::DesignIndexCards));
    VorlageDesignerDoc& designer = *Designer();
    VorlageDesignerView& view = ViewOf(designer);
    // Another user moves the second object away while this one moves the first.
    const auto othersSave = [&](int x) { SaveAsAnotherUser(catalogue, path, entries(x)); };
    const auto stored = [&] { return StoredEntries(catalogue); };
    const auto move = [&] {
        designer.SelectObject(0);
        QTest::keyClick(&view, Qt::Key_Right);
        ASSERT_EQ(designer.Modus(), Designermodus::Editieren);
    };

    move();
    othersSave(700);
    Messages()
        .Expect(text::FormatChangedElsewhere, Answer::Yes)
        .Expect(text::ObjectsOverlap, Answer::Yes);
    EXPECT_TRUE(Trigger(command::SaveRecord));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(stored(), designer.FormatEntries());
    EXPECT_EQ(designer.Modus(), Designermodus::Anzeigen);

    // Nein shows the other user's version, and nothing else is asked.
    move();
    othersSave(800);
    Messages().Expect(text::FormatChangedElsewhere, Answer::No);
    EXPECT_TRUE(Trigger(command::SaveRecord));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(stored(), entries(800));
    EXPECT_EQ(designer.Objects().at(1).rect.x(), 800);
    EXPECT_EQ(designer.Modus(), Designermodus::Anzeigen);
}

TEST_F(FormatDesigner, SavingAFormatAnotherUserDeletedMeanwhileIsAskedAbout)
{
    const QString path = WriteSample(3);
    const auto kinds = {std::pair{VorlageArt::Liste, &command::DesignLists},
                        std::pair{VorlageArt::Etikett, &command::DesignLabels}};
    // Two formats of each kind, the designer opening on the first.
    for (const auto& [kind, opener] : kinds) {
        const QString catalogue = Formatkatalog::PathFor(path, KatalogVon(kind));
        QFile::remove(catalogue);
        auto writer = Formatkatalog::Open(catalogue, Formatkatalog::Missing::Create);
        ASSERT_NE(writer, nullptr);
        Druckobjekt object = NewDruckobjekt(ObjektArt::Text, kind);
        object.x = object.y = object.width = object.height = 200;
        for (const char* name : {"Erstes", "Zweites"})
            ASSERT_NE(
                writer->Save({}, QString::fromLatin1(name), {DruckobjektEntry(object, 0)}, path)
                    .recNo,
                0u);
        SetLastFormat(KatalogVon(kind), path, QStringLiteral("Erstes"));
    }
    ASSERT_TRUE(Start({path}));
    for (const auto& [kind, opener] : kinds) {
        SCOPED_TRACE(int(kind));
        const QString catalogue = Formatkatalog::PathFor(path, KatalogVon(kind));
        ASSERT_TRUE(Trigger(*opener));
        VorlageDesignerDoc& designer = *Designer();
        const QString name = designer.FormatName();
        ASSERT_EQ(name, QStringLiteral("Erstes"));
        const auto stored = [&]() -> std::optional<Format> {
            auto reader = Formatkatalog::Open(catalogue, Formatkatalog::Missing::Refuse);
            const std::optional<std::uint32_t> recNo = reader ? reader->Find(name) : std::nullopt;
            return recNo ? reader->Load(*recNo) : std::nullopt;
        };
        // Another user deletes the format while this one moves an object of it.
        const auto editWhileOtherDeletes = [&] {
            designer.SelectObject(0);
            QTest::keyClick(&ViewOf(designer), Qt::Key_Right);
            ASSERT_EQ(designer.Modus(), Designermodus::Editieren);
            auto other = Formatkatalog::Open(catalogue, Formatkatalog::Missing::Refuse);
            ASSERT_NE(other, nullptr);
            const std::optional<std::uint32_t> recNo = other->Find(name);
            ASSERT_TRUE(recNo);
            ASSERT_TRUE(other->Delete(*recNo));
        };

        // Abbrechen: nothing is stored, the edit goes on.
        editWhileOtherDeletes();
        Messages().Expect(text::FormatDeletedElsewhere, Answer::Cancel);
        EXPECT_TRUE(Trigger(command::SaveRecord));
        EXPECT_TRUE(Messages().Done());
        EXPECT_FALSE(stored());
        EXPECT_EQ(designer.Modus(), Designermodus::Editieren);

        // Ja stores this user's version anew.
        Messages().Expect(text::FormatDeletedElsewhere, Answer::Yes);
        EXPECT_TRUE(Trigger(command::SaveRecord));
        EXPECT_TRUE(Messages().Done());
        ASSERT_TRUE(stored());
        EXPECT_EQ(stored()->entries, designer.FormatEntries());
        EXPECT_EQ(designer.Modus(), Designermodus::Anzeigen);

        // Nein leaves it deleted and drops the changes.
        editWhileOtherDeletes();
        Messages().Expect(text::FormatDeletedElsewhere, Answer::No);
        EXPECT_TRUE(Trigger(command::SaveRecord));
        EXPECT_TRUE(Messages().Done());
        EXPECT_FALSE(stored());
        EXPECT_NE(designer.FormatName(), name);
        EXPECT_NE(designer.Modus(), Designermodus::Editieren);
        designer.CloseDesigner(false);
        QApplication::processEvents();
    }
}

TEST_F(FormatDesigner, SavingAFormatAnotherUserRenamedMeanwhileIsAskedAbout)
{
    const QString path = WriteSample(3);
    const QString catalogue = Formatkatalog::PathFor(path, KatalogArt::Liste);
    QFile::remove(catalogue);
    {
        auto writer = Formatkatalog::Open(catalogue, Formatkatalog::Missing::Create);
        ASSERT_NE(writer, nullptr);
        Druckobjekt object = NewDruckobjekt(ObjektArt::Text, VorlageArt::Liste);
        object.x = object.y = object.width = object.height = 200;
        for (const char* name : {"Telefonliste", "Zweites"})
            ASSERT_NE(
                writer->Save({}, QString::fromLatin1(name), {DruckobjektEntry(object, 0)}, path)
                    .recNo,
                0u);
    }
    SetLastFormat(KatalogArt::Liste, path, QStringLiteral("Telefonliste"));
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::DesignLists));
    VorlageDesignerDoc& designer = *Designer();
    ASSERT_EQ(designer.FormatName(), QStringLiteral("Telefonliste"));
    const auto names = [&] {
        QStringList listed;
        auto reader = Formatkatalog::Open(catalogue, Formatkatalog::Missing::Refuse);
        for (const Format& format : reader ? reader->List() : std::vector<Format>())
            listed << format.name;
        return listed;
    };
    const auto stored = [&](const QString& name) -> std::optional<Format> {
        auto reader = Formatkatalog::Open(catalogue, Formatkatalog::Missing::Refuse);
        const std::optional<std::uint32_t> recNo = reader ? reader->Find(name) : std::nullopt;
        return recNo ? reader->Load(*recNo) : std::nullopt;
    };
    // Another user renames the format while this one moves an object of it.
    QString theirName;
    QStringList theirEntries;
    const auto editWhileOtherRenames = [&](const QString& from, const QString& to) {
        designer.SelectObject(0);
        QTest::keyClick(&ViewOf(designer), Qt::Key_Right);
        ASSERT_EQ(designer.Modus(), Designermodus::Editieren);
        auto other = Formatkatalog::Open(catalogue, Formatkatalog::Missing::Refuse);
        ASSERT_NE(other, nullptr);
        const std::optional<Format> format = other->Load(other->Find(from).value_or(0));
        ASSERT_TRUE(format);
        ASSERT_NE(other->Save(*format, to, format->entries, path).recNo, 0u);
        theirName = to;
        theirEntries = format->entries;
    };
    const QStringList kept = {QStringLiteral("Telefonliste B"), QStringLiteral("Zweites")};

    // Abbrechen: nothing is stored, the edit goes on.
    editWhileOtherRenames(QStringLiteral("Telefonliste"), QStringLiteral("Telefonliste B"));
    Messages().ExpectContaining(QStringLiteral("in „Telefonliste B“ umbenannt"), Answer::Cancel);
    EXPECT_TRUE(Trigger(command::SaveRecord));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(names(), kept);
    EXPECT_EQ(stored(theirName)->entries, theirEntries);
    EXPECT_EQ(designer.Modus(), Designermodus::Editieren);

    // Ja stores this user's version in its place under the other's name, once.
    Messages().ExpectContaining(QStringLiteral("als „Telefonliste B“ gespeichert"), Answer::Yes);
    EXPECT_TRUE(Trigger(command::SaveRecord));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(names(), kept);
    EXPECT_EQ(stored(theirName)->entries, designer.FormatEntries());
    EXPECT_NE(designer.FormatEntries(), theirEntries);
    EXPECT_EQ(designer.FormatName(), theirName);
    EXPECT_EQ(designer.Modus(), Designermodus::Anzeigen);

    // Nein shows the other's version under his name and drops the changes.
    editWhileOtherRenames(QStringLiteral("Telefonliste B"), QStringLiteral("Telefonliste C"));
    Messages().ExpectContaining(QStringLiteral("in „Telefonliste C“ umbenannt"), Answer::No);
    EXPECT_TRUE(Trigger(command::SaveRecord));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Telefonliste C"), QStringLiteral("Zweites")}));
    EXPECT_EQ(designer.FormatName(), theirName);
    EXPECT_EQ(designer.FormatEntries(), theirEntries);
    EXPECT_NE(designer.Modus(), Designermodus::Editieren);
    designer.CloseDesigner(false);
    QApplication::processEvents();
}

TEST_F(FormatDesigner, TheMarkedObjectsTakeTheBarsColourFrameAndTheCurrentFont)
{
    VorlageDesignerDoc& designer = OpenEmptyCardDesigner();
    PlaceTexts(designer, {QRect(100, 100, 300, 100), QRect(100, 300, 300, 100)});
    designer.SelectAll();
    ASSERT_EQ(BorderIndex(designer.Objects().back().object), 0);
    const int steps = designer.UndoCount();
    // The frame button starts with a box; the colour buttons with black text on white.
    ASSERT_TRUE(Trigger(command::FrameButton));
    ASSERT_TRUE(Trigger(command::TextColourButton));
    ASSERT_TRUE(Trigger(command::FillColourButton));
    for (const VorlageObjekt& object : designer.Objects())
        EXPECT_EQ(BorderIndex(object.object), 1);
    EXPECT_EQ(designer.UndoCount(), steps + 1);
    ASSERT_TRUE(Trigger(command::Undo));
    EXPECT_EQ(BorderIndex(designer.Objects().back().object), 0);

    // Bold where only the current object is bold: all take its font without bold.
    designer.Objects().back().object.font.bold = true;
    designer.Objects().back().object.font.size = 16;
    designer.SelectAll();
    designer.SelectObject(int(designer.Objects().size()) - 1);
    ASSERT_TRUE(Trigger(command::FontBold));
    for (const VorlageObjekt& object : designer.Objects()) {
        EXPECT_FALSE(object.object.font.bold);
        EXPECT_EQ(object.object.font.size, 16);
    }
    // The format bar's face and size: a step each.
    const int before = designer.UndoCount();
    designer.ApplyFontFace(QStringLiteral("Liberation Serif"), 10);
    for (const VorlageObjekt& object : designer.Objects())
        EXPECT_EQ(object.object.font, (DruckSchrift{QStringLiteral("Liberation Serif"), 1, 0, 10}));
    EXPECT_EQ(designer.UndoCount(), qMin(before + 2, 5));
}

TEST_F(FormatDesigner, TheFontDialogKeepsAStoredFaceThatASubstituteDraws)
{
    VorlageDesignerDoc& designer = OpenEmptyCardDesigner();
    PlaceTexts(designer, {QRect(100, 100, 300, 100)});
    designer.SelectObject(0);
    DruckSchrift& font = designer.Objects().front().object.font;
    font.face = QStringLiteral("Arial");
    font.size = 12;
    designer.Objects().front().object.textColor = 4;
    QString shown;
    QString title;
    QColor colour;
    WhenShown<LFontDialog>([&](LFontDialog& dialog) {
        shown = dialog.SelectedFont().family();
        title = dialog.windowTitle();
        colour = dialog.SelectedColor();
        dialog.SetColor(GetStandardColor(9));
        dialog.accept();
    });
    ASSERT_TRUE(Trigger(command::FontFace));
    // The dialog marks the face the user sees; OK without a change leaves the stored name.
    EXPECT_EQ(shown, QFontInfo(QFont(QStringLiteral("Arial"))).family());
    EXPECT_EQ(designer.Objects().front().object.font.face, "Arial");
    EXPECT_EQ(designer.Objects().front().object.font.size, 12);
    // It is the program's font dialog, with the text's colour.
    EXPECT_EQ(title, text::FontDialogTitle.Str());
    EXPECT_EQ(colour, GetStandardColor(4));
    EXPECT_EQ(designer.Objects().front().object.textColor, 9);
    // OK without a change leaves nothing to undo.
    const int steps = designer.UndoCount();
    WhenShown<LFontDialog>([](LFontDialog& dialog) { dialog.accept(); });
    ASSERT_TRUE(Trigger(command::FontFace));
    EXPECT_EQ(designer.UndoCount(), steps);
    // The window names the catalogue it works on.
    EXPECT_EQ(designer.Window()->windowTitle(), text::CardDesignerTitle.Str() + designer.Path());
}

TEST(FormatDesignerPage, AFramedListFieldShowsTheLinesBetweenItsRows)
{
    const auto darkRows = [](VorlageArt art, bool framed) {
        VorlageObjekt field(ObjektArt::Datenfeld, art);
        field.rect = QRect(0, 0, 800, 500);
        SetBorderIndex(field.object, framed ? 1 : 0);
        QImage page(1000, 600, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        DrawVorlageObjekt(painter, field, art);
        painter.end();
        // Dark runs down the middle, inside the frame.
        int runs = 0;
        bool dark = false;
        for (int y = 10; y < 490; ++y) {
            const bool now = qGray(page.pixel(400, y)) < 128;
            runs += now && !dark;
            dark = now;
        }
        return runs;
    };
    EXPECT_GE(darkRows(VorlageArt::Liste, true), 3);
    EXPECT_EQ(darkRows(VorlageArt::Liste, false), 0);
    EXPECT_EQ(darkRows(VorlageArt::Karteikarte, true), 0);
}

TEST_F(FormatDesigner, CutPasteAndDeleteWorkOnTheMarkedObjectsStepByStep)
{
    VorlageDesignerDoc& designer = OpenEmptyCardDesigner();
    PlaceTexts(designer, {QRect(100, 100, 300, 100), QRect(100, 300, 300, 100)});
    designer.SelectAll();
    ASSERT_TRUE(Trigger(command::DesignerCut));
    EXPECT_TRUE(designer.Objects().empty());
    EXPECT_EQ(designer.UndoName(), text::StepCut.Str());
    // Each paste places the copies 3 mm right of and below the objects copied.
    ASSERT_TRUE(Trigger(command::DesignerPaste));
    ASSERT_TRUE(Trigger(command::DesignerPaste));
    ASSERT_EQ(designer.Objects().size(), 4u);
    EXPECT_EQ(designer.Objects()[0].rect, QRect(130, 130, 300, 100));
    EXPECT_EQ(designer.Objects()[2].rect, QRect(130, 130, 300, 100));

    // The topmost object to the front changes nothing and records no step.
    designer.ClearSelection();
    designer.SelectObject(3);
    const int steps = designer.UndoCount();
    ASSERT_TRUE(Trigger(command::BringToFront));
    EXPECT_EQ(designer.UndoCount(), steps);

    // Delete asks first, for one object in its own words; No keeps it.
    Messages().Expect(text::DeleteField, Answer::No);
    ASSERT_TRUE(Trigger(command::DesignerDelete));
    EXPECT_EQ(designer.Objects().size(), 4u);
    designer.SelectAll();
    Messages().Expect(text::DeleteObjects, Answer::Yes);
    ASSERT_TRUE(Trigger(command::DesignerDelete));
    EXPECT_TRUE(Messages().Done());
    EXPECT_TRUE(designer.Objects().empty());
}

TEST_F(FormatDesigner, AFloatingPropertyBarGoesAndComesWithItsWindow)
{
    VorlageDesignerDoc& designer = OpenEmptyCardDesigner();
    auto* dock = designer.Window()->findChild<EigenschaftDock*>();
    ASSERT_NE(dock, nullptr);
    dock->setFloating(true);
    dock->show();
    Document* address = Documents::OfKind(DocumentKind::Address).front();
    CMainFrame::Instance()->Activate(*address);
    QApplication::processEvents();
    EXPECT_FALSE(dock->isVisible());
    CMainFrame::Instance()->Activate(designer);
    QApplication::processEvents();
    EXPECT_TRUE(dock->isVisible());
    // Switched off, it stays away when the window comes back.
    ASSERT_TRUE(Trigger(command::PropertyBar));
    EXPECT_FALSE(dock->isVisible());
    CMainFrame::Instance()->Activate(*address);
    CMainFrame::Instance()->Activate(designer);
    QApplication::processEvents();
    EXPECT_FALSE(dock->isVisible());
    ASSERT_TRUE(Trigger(command::PropertyBar));
    EXPECT_TRUE(dock->isVisible());
}

TEST_F(FormatDesigner, TheFormatBarIsSwitchedFromTheViewMenuAndStaysAsLeft)
{
    VorlageDesignerDoc& designer = OpenEmptyCardDesigner();
    QMenu* bars = MenuModel::FindMenu(*CMainFrame::Instance()->menuBar(),
                                      QStringLiteral("Ansicht.Symbolleiste"));
    ASSERT_NE(bars, nullptr);
    QStringList items;
    for (const QAction* action : bars->actions())
        items << action->text();
    EXPECT_EQ(items, (QStringList{QStringLiteral("&Standard"), QStringLiteral("&Formatierung")}));
    QAction* toggle = bars->actions().at(1);

    auto* format = designer.Window()->findChild<LFormatBar*>();
    ASSERT_NE(format, nullptr);
    EXPECT_FALSE(format->isHidden());
    CommandRouter::Instance().UpdateStates();
    EXPECT_TRUE(toggle->isChecked());
    ASSERT_TRUE(Trigger(command::FormatToolBar));
    EXPECT_TRUE(format->isHidden());
    CommandRouter::Instance().UpdateStates();
    EXPECT_FALSE(toggle->isChecked());

    // The next designer opens without it, until it is switched on again.
    designer.CloseDesigner(false);
    QApplication::processEvents();
    CMainFrame::Instance()->Activate(*Documents::OfKind(DocumentKind::Address).front());
    ASSERT_TRUE(Trigger(command::DesignIndexCards));
    ASSERT_NE(Designer(), nullptr);
    format = Designer()->Window()->findChild<LFormatBar*>();
    ASSERT_NE(format, nullptr);
    EXPECT_TRUE(format->isHidden());
    ASSERT_TRUE(Trigger(command::FormatToolBar));
    EXPECT_FALSE(format->isHidden());
}

TEST_F(FormatDesigner, AnEmptyLabelCatalogueStartsFromALabelType)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    bool asked = false;
    WhenShown<EtikettenDialog>([&asked](EtikettenDialog& dialog) {
        asked = true;
        // A type is picked with one click of the mouse: its information shows, OK is offered.
        auto* types = dialog.findChild<QListWidget*>();
        ASSERT_NE(types, nullptr);
        ASSERT_GT(types->count(), 1);
        QListWidgetItem* item = types->item(1);
        QTest::mouseClick(types->viewport(), Qt::LeftButton, {},
                          types->visualItemRect(item).center());
        const Etikettentyp* picked = dialog.Selected();
        ASSERT_NE(picked, nullptr);
        EXPECT_EQ(picked->type, item->text());
        QAbstractButton* ok = dialog.findChild<QDialogButtonBox*>()->buttons().front();
        EXPECT_TRUE(ok->isEnabled());
        const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                                [&](QLabel* label) { return label->text() == picked->paper; }));
        dialog.reject();
    });
    ASSERT_TRUE(Trigger(command::DesignLabels));
    QTRY_VERIFY_WITH_TIMEOUT(asked, 3000);
    VorlageDesignerDoc& designer = *Designer();
    EXPECT_EQ(designer.Operation(), Entwurfsart::Neu);
    EXPECT_TRUE(designer.Catalogue().Editing());
}

TEST_F(FormatDesigner, TheZoomBoxHoldsItsPercentageTo50Till250)
{
    VorlageDesignerDoc& designer = OpenEmptyCardDesigner();
    VorlageDesignerView& view = ViewOf(designer);
    // The box stands in the program's tool bar and zooms the active designer's page.
    LZoomComboBox* zoom = nullptr;
    for (QToolBar* bar : CMainFrame::Instance()->ToolBarRows(designer.Kind())) {
        if (!zoom)
            zoom = bar->findChild<LZoomComboBox*>();
    }
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(zoom->GetZoom(), view.Zoom());
    zoom->setEditText(QStringLiteral("300"));
    emit zoom->ZoomEntered();
    EXPECT_EQ(view.Zoom(), 250);
    EXPECT_EQ(zoom->GetZoom(), 250);
    ASSERT_FALSE(Trigger(command::PageZoomIn));
    ASSERT_TRUE(Trigger(command::PageZoomOriginal));
    EXPECT_EQ(zoom->GetZoom(), 100);
}

// A designer opens with its page filling the window's width, but never below real size: on a
// small screen or a desktop scaled to 200 % (800 x 500 logical pixels) the page scrolls instead of
// shrinking its texts to a few pixels, and the property bar leaves the page the most of the window.
TEST_F(FormatDesigner, ADesignerOpensReadableInASmallWindow)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(WriteSampleFormats(path));
    ASSERT_TRUE(Start({path}));
    for (const QSize screen : {QSize(1600, 1000), QSize(800, 500)}) {
        CMainFrame::Instance()->resize(screen);
        QApplication::processEvents();
        ASSERT_TRUE(Trigger(command::DesignLists));
        QApplication::processEvents();
        VorlageDesignerDoc* designer = Designer();
        ASSERT_NE(designer, nullptr);
        VorlageDesignerView& view = ViewOf(*designer);
        QWidget* viewport = view.parentWidget();
        if (screen.width() >= 1600) {
            QTRY_VERIFY_WITH_TIMEOUT(view.Zoom() > 100, 2000);
            EXPECT_LE(view.width(), viewport->width());
        } else {
            QApplication::processEvents();
            EXPECT_EQ(view.Zoom(), 100);
            EXPECT_GT(view.width(), viewport->width());
            // The property bar is as wide as its labels beside boxes for a short name, not as
            // its longest field name: it took 43 % of the window.
            auto* dock = designer->Window()->findChild<EigenschaftDock*>();
            ASSERT_NE(dock, nullptr);
            EXPECT_LE(dock->width(), designer->Window()->width() * 2 / 5);
            for (QLabel* label : dock->findChildren<QLabel*>())
                EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        }
        designer->CloseDesigner(false);
        QApplication::processEvents();
    }
}

// Fitting the width shows the page's whole width however narrow the window, below the 50 per
// cent the zoom box offers.
TEST_F(FormatDesigner, FittingTheWidthShowsTheWholePageInANarrowWindow)
{
    VorlageDesignerDoc& designer = OpenEmptyCardDesigner();
    VorlageDesignerView& view = ViewOf(designer);
    QWidget* viewport = view.parentWidget();
    ASSERT_NE(viewport, nullptr);
    // The designer fills the program's window.
    CMainFrame::Instance()->resize(640, 500);
    QCoreApplication::processEvents();
    ASSERT_TRUE(Trigger(command::PageZoomWidth));
    QCoreApplication::processEvents();
    EXPECT_LT(view.Zoom(), 50);
    EXPECT_LE(view.width(), viewport->width());
}

TEST_F(FormatDesigner, AColourFromWeitereFarbenThatIsNoStandardColourIsRefused)
{
    VorlageDesignerDoc& designer = OpenEmptyCardDesigner();
    PlaceTexts(designer, {QRect(100, 100, 300, 100), QRect(100, 300, 300, 100)});
    designer.SelectAll();
    const int before = designer.Objects().front().object.textColor;
    const auto pickMore = [](const QColor& colour) {
        WhenShown<QMenu>([colour](QMenu& menu) {
            auto* panel = menu.findChild<QWidget*>(QStringLiteral("colourPopup"));
            ASSERT_NE(panel, nullptr);
            WhenShown<QColorDialog>([colour](QColorDialog& dialog) {
                dialog.setCurrentColor(colour);
                dialog.accept();
            });
            for (QPushButton* button : panel->findChildren<QPushButton*>()) {
                if (button->text() == text::ColorMore.Str())
                    button->click();
            }
        });
    };
    pickMore(QColor(1, 2, 3));
    Messages().Expect(text::NotAStandardColour, Answer::Ok);
    ASSERT_TRUE(CommandRouter::Instance().DropDown(command::TextColourButton.id, QRect()));
    EXPECT_TRUE(Messages().Done());
    for (const VorlageObjekt& object : designer.Objects())
        EXPECT_EQ(object.object.textColor, before);
    // A standard colour chosen there is taken.
    pickMore(GetStandardColor(9));
    ASSERT_TRUE(CommandRouter::Instance().DropDown(command::TextColourButton.id, QRect()));
    for (const VorlageObjekt& object : designer.Objects())
        EXPECT_EQ(object.object.textColor, 9);
}

TEST_F(FormatDesigner, ThePrinterSetUpGivesTheSheetItsPaper)
{
    VorlageDesignerDoc& designer = OpenEmptyCardDesigner();
    VorlageDesignerView& view = ViewOf(designer);
    QPrinter& printer = ApplicationPrinter::Printer();
    // The program's printer is shared by the tests of this program: it is put back as it was.
    const QPageLayout kept = printer.pageLayout();
    const QString file = printer.outputFileName();
    const QPrinter::OutputFormat format = printer.outputFormat();
    WhenShown<QPrintDialog>([](QPrintDialog& dialog) {
        dialog.printer()->setPageSize(QPageSize(QPageSize::A5));
        dialog.printer()->setPageOrientation(QPageLayout::Landscape);
        dialog.accept();
    });
    ASSERT_TRUE(Trigger(command::PrintSetup));
    printer.setOutputFormat(format);
    printer.setOutputFileName(file);
    printer.setPageLayout(kept);
    EXPECT_EQ(view.PageSize(), QSize(2100, 1480));
    EXPECT_EQ(view.size(), view.sizeHint());
    EXPECT_TRUE(view.PrintableRect().width() <= 2100 && view.PrintableRect().height() <= 1480);
}

// A click with a tool places nothing: it keeps the tool and says how an object is placed; the
// frame then dragged places it.
TEST_F(FormatDesigner, AClickWithAToolSaysToDragAFrame)
{
    VorlageDesignerDoc& designer = OpenEmptyCardDesigner();
    VorlageDesignerView& view = ViewOf(designer);
    const std::size_t before = designer.Objects().size();
    ASSERT_TRUE(Trigger(command::InsertDateField));
    const QPoint at = view.ToDevice(QPoint(300, 300));
    Mouse(view, QEvent::MouseButtonPress, at, Qt::LeftButton);
    Mouse(view, QEvent::MouseButtonRelease, at, Qt::NoButton);
    EXPECT_EQ(designer.Objects().size(), before);
    EXPECT_TRUE(designer.Pending().has_value());
    EXPECT_EQ(CMainFrame::Instance()->Status().Text(0), text::FormatDragToInsert.Str());
    Drag(view, QPoint(300, 300), QPoint(700, 400));
    EXPECT_EQ(designer.Objects().size(), before + 1);
    EXPECT_FALSE(designer.Pending().has_value());
}

TEST_F(FormatDesigner, FormatAndBlockCommandsDropAToolChosenBefore)
{
    VorlageDesignerDoc& designer = OpenEmptyCardDesigner();
    PlaceTexts(designer, {QRect(100, 100, 300, 100), QRect(200, 300, 300, 100)});
    designer.SelectAll();
    for (const Command* command :
         {&command::BlockLeft, &command::FontBold, &command::AlignRight, &command::NoFill}) {
        ASSERT_TRUE(Trigger(command::InsertLabel));
        ASSERT_TRUE(designer.Pending().has_value());
        ASSERT_TRUE(Trigger(*command));
        EXPECT_FALSE(designer.Pending().has_value()) << command->id;
    }
}

// A file that holds no picture, chosen for a picture object or as the background, is said once, as
// a file that could not be opened, and changes nothing.
TEST_F(FormatDesigner, AFileThatHoldsNoPictureIsSaidOnce)
{
    VorlageDesignerDoc& designer = OpenEmptyCardDesigner();
    ASSERT_TRUE(Trigger(command::InsertPicture));
    Drag(ViewOf(designer), QPoint(200, 300), QPoint(900, 900));
    ASSERT_EQ(designer.Objects().size(), 1u);
    const QString notes = Folder() + QStringLiteral("/notiz.png");
    QFile file(notes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("kein Bild");
    file.close();
    const auto choose = [notes] {
        WhenShown<QFileDialog>([notes](QFileDialog& files) {
            ChooseFile(files, notes);
            QMetaObject::invokeMethod(&files, "accept");
        });
    };
    for (const Command* command : {&command::LoadObjectPicture, &command::BackgroundLoad}) {
        choose();
        Messages().ExpectContaining(text::FileCannotBeOpened.Str() + notes);
        ASSERT_TRUE(Trigger(*command));
        EXPECT_TRUE(Messages().Done()) << command->id;
    }
    EXPECT_TRUE(designer.Objects()[0].object.text.isEmpty());
    EXPECT_FALSE(CommandRouter::Instance().IsEnabled(command::BackgroundDelete.id));
}

TEST_F(FormatDesigner, TheSampleFormatsShowTheirTextsWhole)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(WriteSampleFormats(path));
    ASSERT_TRUE(Start({path}));
    for (const Command& kind :
         {command::DesignLists, command::DesignLabels, command::DesignIndexCards}) {
        ASSERT_TRUE(Trigger(kind));
        QApplication::processEvents();
        VorlageDesignerDoc* designer = Designer();
        ASSERT_NE(designer, nullptr);
        for (const VorlageObjekt& object : designer->Objects()) {
            // Texts, fields, page counters, dates and times show one line, as placeholders
            // here ("<ANREDE>+<TITEL>"): a label's line of four fields ran far past its label.
            const ObjektArt kind = object.object.kind;
            if (kind != ObjektArt::Seitenzaehler && kind != ObjektArt::Datum &&
                kind != ObjektArt::Uhrzeit && kind != ObjektArt::Text &&
                kind != ObjektArt::Datenfeld)
                continue;
            const DruckElement element = object.Element();
            const Druckobjekt& o = element.object;
            const QString shown = ElementText(o, DruckLage{});
            const QFontMetrics metrics(ElementFont(o.font));
            EXPECT_LE(metrics.horizontalAdvance(shown), ElementContentBox(o).width())
                << shown.toStdString();
        }
        designer->CloseDesigner(false);
        QApplication::processEvents();
    }
}

// Kunden.lst cut short by another program while its designer is open: Speichern filled the
// formats lost with zero bytes without a word, and Format löschen packed it before telling. Both
// are refused before anything is written, the designer keeps the change, and the designer opened
// on a cut catalogue says so instead of showing it empty.
TEST_F(FormatDesigner, ACatalogueCutWhileTheDesignerIsOpenIsNeverWrittenOver)
{
    const QString path = WriteSample(3);
    const QString catalogue = Formatkatalog::PathFor(path, KatalogArt::Liste);
    int recordLength = 0;
    {
        auto writer = Formatkatalog::Open(catalogue, Formatkatalog::Missing::Create);
        ASSERT_NE(writer, nullptr);
        Druckobjekt object = NewDruckobjekt(ObjektArt::Text, VorlageArt::Liste);
        object.y = 300;
        object.width = object.height = 200;
        for (const char16_t* name : {u"Telefon", u"Adressen"})
            ASSERT_NE(
                writer->Save({}, QString::fromUtf16(name), {DruckobjektEntry(object, 0)}, path)
                    .recNo,
                0u);
        recordLength = OpenTable(catalogue, 121)->RecordLength();
    }
    SetLastFormat(KatalogArt::Liste, path, QStringLiteral("Telefon"));
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::DesignLists));
    VorlageDesignerDoc& designer = *Designer();
    VorlageDesignerView& view = ViewOf(designer);
    ASSERT_EQ(designer.FormatName(), QStringLiteral("Telefon"));
    designer.SelectObject(0);
    QTest::keyClick(&view, Qt::Key_Right);
    ASSERT_EQ(designer.Modus(), Designermodus::Editieren);
    const int moved = designer.Objects().at(0).rect.x();

    // Another program cuts the catalogue within its last format.
    ASSERT_TRUE(QFile::resize(catalogue, QFileInfo(catalogue).size() - recordLength / 2));
    const QByteArray cut = FileContents(catalogue);
    const QString lost =
        QStringLiteral(
            "Die Datei ist unvollständig: Von ihren 2 Datensätzen ist nur einer vorhanden.\n") +
        catalogue + u'\n';
    Messages().ExpectContaining(lost + text::CatalogueIncompleteNotSaved.Str());
    ASSERT_TRUE(Trigger(command::SaveFormat));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(designer.Modus(), Designermodus::Editieren);
    EXPECT_EQ(designer.Objects().at(0).rect.x(), moved);
    ASSERT_TRUE(Trigger(command::RevertRecord));
    ASSERT_EQ(designer.Modus(), Designermodus::Anzeigen);
    Messages().ExpectContaining(lost + text::CatalogueIncompleteNotDeleted.Str());
    ASSERT_TRUE(Trigger(command::FormatDelete));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(FileContents(catalogue), cut);
    // Cut within its only whole format too, it holds none: Format löschen neither says it is
    // empty nor puts a new format in place of the one shown.
    ASSERT_TRUE(QFile::resize(catalogue, QFileInfo(catalogue).size() - recordLength));
    const QByteArray cutMore = FileContents(catalogue);
    Messages().ExpectContaining(text::CatalogueIncompleteNotDeleted.Str());
    ASSERT_TRUE(Trigger(command::FormatDelete));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(designer.Objects().size(), 1u);
    EXPECT_EQ(FileContents(catalogue), cutMore);
    ASSERT_TRUE(designer.CloseDesigner(false));
    QApplication::processEvents();

    // Opened again, the designer says so rather than showing an empty catalogue.
    Messages().ExpectContaining(
        QStringLiteral(
            "Die Datei ist unvollständig: Von ihren 2 Datensätzen ist keiner vorhanden.\n") +
        catalogue + u'\n' + text::CatalogueIncompleteOpened.Str());
    ASSERT_TRUE(Trigger(command::DesignLists));
    EXPECT_TRUE(Messages().Done());
    ASSERT_NE(Designer(), nullptr);
}

// A list's column shows the lines of its rows at every zoom: below real size (50 per cent, or
// a desktop at 200 % where the page once opened smaller) the lines were thinner than a pixel and
// vanished, leaving the first row alone.
TEST_F(FormatDesigner, AListsColumnShowsItsRowsAtEveryZoom)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(WriteSampleFormats(path));
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::DesignLists));
    QApplication::processEvents();
    VorlageDesignerDoc* designer = Designer();
    ASSERT_NE(designer, nullptr);
    const auto column = std::find_if(
        designer->Objects().begin(), designer->Objects().end(), [](const VorlageObjekt& object) {
            return object.object.kind == ObjektArt::Datenfeld &&
                   object.object.text.contains(u"NACHNAME") && object.object.frameType != 0;
        });
    ASSERT_NE(column, designer->Objects().end());
    const QRect box = ElementContentBox(column->Stored());
    VorlageDesignerView& view = ViewOf(*designer);
    // The rows whose width the frame's colour crosses almost wholly, not a shade of it.
    const int ink = qGray(GetStandardColor(column->object.frameColor).rgb());
    // The focus frame of the page, which has the keys with nothing selected, is no row.
    view.clearFocus();
    const auto lines = [&](int zoom) {
        view.SetZoom(zoom);
        QApplication::processEvents();
        const QImage shown = view.grab().toImage();
        const double scale = zoom / 100.0 * 96.0 / 254.0;
        const int left = 20 + qRound(box.left() * scale) + 2,
                  right = 20 + qRound(box.right() * scale) - 2;
        int count = 0;
        bool inLine = false;
        for (int y = 20 + qRound(box.top() * scale); y < 20 + qRound(box.bottom() * scale); ++y) {
            int inked = 0;
            for (int x = left; x < right; ++x)
                inked += qGray(shown.pixel(x, y)) <= ink + 32;
            const bool line = inked > (right - left) * 9 / 10;
            count += line && !inLine;
            inLine = line;
        }
        return count;
    };
    const int atRealSize = lines(100);
    EXPECT_GT(atRealSize, 10);
    EXPECT_EQ(lines(50), atRealSize);
    designer->CloseDesigner(false);
}
