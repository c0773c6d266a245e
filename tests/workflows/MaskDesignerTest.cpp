#include "addressfile/mask/MaskTable.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "designer/FeldRahmenDialog.h"
#include "maskdesigner/FeldReihenfolgeDialog.h"
#include "maskdesigner/MaskPruefung.h"
#include "maskdesigner/MaskeBearbeitung.h"
#include "maskdesigner/MaskeDesignerDoc.h"
#include "maskdesigner/MaskeDesignerView.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Designer.h"
#include "resources/commands/Records.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Designer.h"
#include "shell/Documents.h"
#include "shell/commands/CommandRouter.h"
#include "support/ModalDriver.h"
#include "support/app/AppFixture.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTest>

namespace {

MaskeDesignerDoc* Designer()
{
    const auto open = Documents::OfKind(DocumentKind::MaskDesigner);
    return open.empty() ? nullptr : static_cast<MaskeDesignerDoc*>(open.front());
}

MaskeDesignerView& ViewOf(MaskeDesignerDoc& designer)
{
    return *designer.Window()->findChild<MaskeDesignerView*>();
}

void Mouse(QWidget& view, QEvent::Type type, QPoint at, Qt::MouseButtons buttons,
           Qt::KeyboardModifiers modifiers)
{
    QMouseEvent event(type, at, view.mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      modifiers);
    QApplication::sendEvent(&view, &event);
}

// Drags with the left button in steps, as a hand would.
void Drag(QWidget& view, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    Mouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton, modifiers);
    for (int step = 1; step <= 4; ++step)
        Mouse(view, QEvent::MouseMove, from + (to - from) * step / 4, Qt::LeftButton, modifiers);
    Mouse(view, QEvent::MouseButtonRelease, to, Qt::NoButton, modifiers);
}

// Draws a new edit field over the band and names it, as one change.
bool AddField(MaskeDesignerDoc& designer, const QRect& band, const QString& name)
{
    if (!CommandRouter::Instance().Trigger(command::InsertEdit.id))
        return false;
    Drag(ViewOf(designer), band.topLeft(), band.bottomRight());
    MaskObject& record = designer.Content().objects.back().record;
    if (record.kind != MaskKind::Edit)
        return false;
    record.field = name;
    designer.RecordChange(text::StepFieldName);
    return true;
}

int IndexOf(const MaskeDesignerDoc& designer, const QString& field)
{
    const auto& objects = designer.Content().objects;
    for (int i = 0; i < int(objects.size()); ++i) {
        if (objects[std::size_t(i)].record.field == field)
            return i;
    }
    return -1;
}

QRect RectInMask(const FensterDoc& doc, const QString& field)
{
    for (const MaskObject& object : doc.Mask()) {
        if (object.IsFieldObject() && object.field == field)
            return object.rect;
    }
    return {};
}

} // namespace

using MaskDesigner = AppFixture;

TEST_F(MaskDesigner, TakesTheWindowsPlaceAndGivesItBackOnTheCardShownLast)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::MaskDesigner));
    MaskeDesignerDoc* designer = Designer();
    ASSERT_NE(designer, nullptr);
    EXPECT_TRUE(Documents::OfKind(DocumentKind::Address).empty());
    EXPECT_FALSE(designer->CanUndo());
    ViewOf(*designer).SelectCard(1);
    ASSERT_TRUE(designer->CloseDesigner(true));
    QApplication::processEvents();
    EXPECT_EQ(Designer(), nullptr);
    EXPECT_EQ(Doc().View().CurrentCard(), 1);
}

TEST_F(MaskDesigner, AMouseMoveIsUndoneRedoneSavedAndShownByTheWindow)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    const QRect before = RectInMask(Doc(), QStringLiteral("NACHNAME"));
    ASSERT_TRUE(Trigger(command::MaskDesigner));
    MaskeDesignerDoc& designer = *Designer();
    const int index = IndexOf(designer, QStringLiteral("NACHNAME"));
    ASSERT_GE(index, 0);
    const QRect rect = designer.Content().objects[std::size_t(index)].record.rect;
    ASSERT_EQ(rect, before);

    const QPoint grab = rect.center();
    Drag(ViewOf(designer), grab, grab + QPoint(0, 270));
    const QRect moved = designer.Content().objects[std::size_t(index)].record.rect;
    EXPECT_GT(moved.top(), rect.top() + 250);
    EXPECT_TRUE(designer.IsChanged());
    CommandRouter::Instance().UpdateStates();
    EXPECT_EQ(CommandRouter::Instance().Find(command::Undo.id)->toolTip(),
              text::UndoWord.Str() + u' ' + text::StepMoveResize.Str());

    ASSERT_TRUE(Trigger(command::Undo));
    EXPECT_EQ(designer.Content().objects[std::size_t(index)].record.rect, rect);
    EXPECT_FALSE(designer.IsChanged());
    EXPECT_FALSE(designer.CanUndo());
    ASSERT_TRUE(Trigger(command::Redo));
    EXPECT_EQ(designer.Content().objects[std::size_t(index)].record.rect, moved);

    ASSERT_TRUE(Trigger(command::SaveRecord));
    EXPECT_FALSE(designer.IsChanged());
    ASSERT_TRUE(designer.CloseDesigner(true));
    QApplication::processEvents();
    EXPECT_EQ(RectInMask(Doc(), QStringLiteral("NACHNAME")), moved);
}

TEST_F(MaskDesigner, ANewFieldThatIsNotKeptRebuildsNothing)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::MaskDesigner));
    MaskeDesignerDoc& designer = *Designer();
    ASSERT_TRUE(
        AddField(designer, QRect(QPoint(400, 600), QPoint(520, 620)), QStringLiteral("NEU")));

    // Dropped at the question: the stored mask is unchanged, so no rebuild is offered.
    Messages().Expect(text::MaskChangedSave, Answer::No);
    ASSERT_TRUE(designer.CloseDesigner(true));
    QApplication::processEvents();
    EXPECT_TRUE(RectInMask(Doc(), QStringLiteral("NEU")).isNull());
}

TEST_F(MaskDesigner, NoToTheRebuildPutsTheOldMaskBack)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::MaskDesigner));
    MaskeDesignerDoc& designer = *Designer();
    ASSERT_TRUE(
        AddField(designer, QRect(QPoint(400, 600), QPoint(520, 620)), QStringLiteral("NEU")));
    ASSERT_TRUE(Trigger(command::SaveRecord));

    Messages().Expect(text::FieldsChangedRebuild, Answer::No);
    ASSERT_TRUE(designer.CloseDesigner(true));
    QApplication::processEvents();
    EXPECT_TRUE(RectInMask(Doc(), QStringLiteral("NEU")).isNull());
    EXPECT_FALSE(RectInMask(Doc(), QStringLiteral("NACHNAME")).isNull());
}

TEST_F(MaskDesigner, TheSecondaryDialogIsSizedByKeyAndKeepsItsButtons)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::MaskDesigner));
    MaskeDesignerDoc& designer = *Designer();
    ASSERT_TRUE(Trigger(command::SecondaryDialog));
    ASSERT_TRUE(designer.DialogMode());
    const QRect dialog = designer.Content().cards.front().rect;
    EXPECT_EQ(dialog.topLeft(), QPoint(6, 6));

    MaskeDesignerView& view = ViewOf(designer);
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(designer.Content().cards.front().rect.width(), dialog.width() - 1);
    ASSERT_TRUE(Trigger(command::Undo));
    EXPECT_EQ(designer.Content().cards.front().rect, dialog);

    // A dialog drawn before the buttons were stored gets them like any other.
    auto& objects = designer.Content().objects;
    objects.emplace_back(MaskKind::Button, 0, 0, 9);
    objects.emplace_back(MaskKind::Button, 0, 1, 9);
    const auto button = objects.end() - 1;
    designer.SelectObject(int(button - objects.begin()));
    Messages().Expect(text::ButtonsCannotBeDeleted);
    designer.OnCut();
    EXPECT_EQ(objects.back().record.kind, MaskKind::Button);

    QTest::keyClick(&view, Qt::Key_Right);
    ASSERT_TRUE(designer.IsChanged());
    Messages().Expect(text::MaskChangedSave, Answer::No);
    ASSERT_TRUE(Trigger(command::SecondaryDialog));
    EXPECT_FALSE(designer.DialogMode());
    EXPECT_FALSE(designer.IsChanged());
    ASSERT_TRUE(designer.CloseDesigner(true));
}

TEST_F(MaskDesigner, TheSamplesFormAndSecondaryDialogPassTheChecksUnchanged)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::MaskDesigner));
    MaskeDesignerDoc& designer = *Designer();
    EXPECT_TRUE(MaskPruefung::CheckMask(designer.Content(), false, {}).ok);
    ASSERT_TRUE(Trigger(command::SecondaryDialog));
    ASSERT_TRUE(designer.DialogMode());
    EXPECT_TRUE(MaskPruefung::CheckMask(designer.Content(), true, {}).ok);
    ASSERT_TRUE(designer.CloseDesigner(true));
}

TEST_F(MaskDesigner, TheBarAndTheEditorOnThePageChangeOneThingEachAsOneStep)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::MaskDesigner));
    MaskeDesignerDoc& designer = *Designer();
    const int index = IndexOf(designer, QStringLiteral("NACHNAME"));
    designer.SelectObject(index);
    const MaskObject& record = designer.Content().objects[std::size_t(index)].record;
    const int length = record.length;

    auto* maxChars = designer.Window()->findChild<QSpinBox*>(QStringLiteral("MaxZeichen"));
    ASSERT_NE(maxChars, nullptr);
    EXPECT_EQ(maxChars->value(), length);
    maxChars->setValue(length + 5);
    EXPECT_EQ(record.length, length + 5);
    EXPECT_EQ(designer.UndoName(), text::StepLength.Str());

    MaskeDesignerView& view = ViewOf(designer);
    view.BeginInPlaceEdit(index);
    ASSERT_TRUE(view.Editing());
    auto* editor = view.findChild<QLineEdit*>(QStringLiteral("InPlaceEditor"));
    editor->setText(QStringLiteral("1 Familien name"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(view.Editing());
    EXPECT_EQ(record.field, u"FAMILIENN");

    ASSERT_TRUE(Trigger(command::Undo));
    EXPECT_EQ(designer.Content().objects[std::size_t(index)].record.field, u"NACHNAME");
    ASSERT_TRUE(Trigger(command::Undo));
    EXPECT_EQ(designer.Content().objects[std::size_t(index)].record.length, length);
    EXPECT_FALSE(designer.IsChanged());
    ASSERT_TRUE(designer.CloseDesigner(true));
}

TEST_F(MaskDesigner, TheFieldOrderListsEveryFieldOfTheCardAndRenumbersThem)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::MaskDesigner));
    MaskeDesignerDoc& designer = *Designer();
    auto& objects = designer.Content().objects;
    int fields = 0;
    int last = -1;
    for (int i = 0; i < int(objects.size()); ++i) {
        if (objects[std::size_t(i)].IsDataObject() && objects[std::size_t(i)].record.card == 0) {
            ++fields;
            last = i;
        }
    }
    // A gap before the last field's number.
    objects[std::size_t(last)].tabOrder += 5;
    int listed = 0;
    WhenShown<FeldReihenfolgeDialog>([&](FeldReihenfolgeDialog& dialog) {
        listed = dialog.Count();
        dialog.accept();
    });
    ASSERT_TRUE(Trigger(command::FieldOrder));
    EXPECT_EQ(listed, fields);
    EXPECT_EQ(objects[std::size_t(last)].tabOrder, fields - 1);
    EXPECT_EQ(designer.UndoName(), text::StepTabOrder.Str());
    Messages().Expect(text::MaskChangedSave, Answer::No);
    ASSERT_TRUE(designer.CloseDesigner(true));
}

TEST_F(MaskDesigner, ControlDragCopiesTheSelectionAndLeavesItWhereItWas)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::MaskDesigner));
    MaskeDesignerDoc& designer = *Designer();
    const int index = IndexOf(designer, QStringLiteral("KUNDENNR"));
    const QRect rect = designer.Content().objects[std::size_t(index)].record.rect;
    const std::size_t before = designer.Content().objects.size();

    Drag(ViewOf(designer), rect.center(), rect.center() + QPoint(0, 90), Qt::ControlModifier);
    const auto& objects = designer.Content().objects;
    ASSERT_EQ(objects.size(), before + 1);
    EXPECT_EQ(objects[std::size_t(index)].record.rect, rect);
    EXPECT_FALSE(objects[std::size_t(index)].selected);
    EXPECT_EQ(objects.back().record.field, u"KUNDENNR");
    EXPECT_TRUE(objects.back().current);
    EXPECT_GT(objects.back().record.rect.top(), rect.top() + 70);
    EXPECT_EQ(designer.UndoName(), text::StepDuplicate.Str());
    ASSERT_TRUE(Trigger(command::Undo));
    EXPECT_EQ(designer.Content().objects.size(), before);
    ASSERT_TRUE(designer.CloseDesigner(true));
}

TEST_F(MaskDesigner, ANewFieldKeptAtTheRebuildQuestionIsInTheTableWithEveryRecord)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    const std::uint32_t records = Doc().Table()->Table().RecCount();
    ASSERT_TRUE(Trigger(command::MaskDesigner));
    MaskeDesignerDoc& designer = *Designer();
    ASSERT_TRUE(
        AddField(designer, QRect(QPoint(400, 600), QPoint(520, 620)), QStringLiteral("NEU")));

    Messages().Expect(text::MaskChangedSave, Answer::Yes);
    Messages().Expect(text::FieldsChangedRebuild, Answer::Yes);
    ASSERT_TRUE(designer.CloseDesigner(true));
    QApplication::processEvents();
    EXPECT_FALSE(RectInMask(Doc(), QStringLiteral("NEU")).isNull());
    EXPECT_EQ(Doc().Table()->Table().RecCount(), records);
    const auto& fields = Doc().Table()->Fields();
    EXPECT_TRUE(std::any_of(fields.begin(), fields.end(),
                            [](const dbase::Field& field) { return field.name == "NEU"; }));
}

TEST_F(MaskDesigner, TheFrameDialogGivesTheSelectedFieldsTheirWindowFrame)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::MaskDesigner));
    MaskeDesignerDoc& designer = *Designer();
    const int index = IndexOf(designer, QStringLiteral("NACHNAME"));
    designer.SelectObject(index);
    WhenShown<FeldRahmenDialog>([](FeldRahmenDialog& dialog) {
        dialog.SetIndex(1); // box
        dialog.accept();
    });
    ASSERT_TRUE(Trigger(command::ObjectFrame));
    EXPECT_EQ(designer.Content().objects[std::size_t(index)].FrameStyle(), 3);
    EXPECT_EQ(designer.UndoName(), text::StepFrame.Str());
    Messages().Expect(text::MaskChangedSave, Answer::No);
    ASSERT_TRUE(designer.CloseDesigner(true));
}

TEST_F(MaskDesigner, ANewFileIsDrawnAndBuiltWhenTheDesignerCloses)
{
    ASSERT_TRUE(Start({}));
    const QString path = Folder() + QStringLiteral("/Neu.tvn");
    ASSERT_TRUE(WriteMaskTable(path, {}));
    ASSERT_TRUE(MaskeDesignerDoc::OpenDesigner(path));
    MaskeDesignerDoc& designer = *Designer();
    ASSERT_TRUE(designer.IsChanged());
    ASSERT_TRUE(
        AddField(designer, QRect(QPoint(100, 60), QPoint(300, 80)), QStringLiteral("NAME")));

    Messages().Expect(text::SaveChanges, Answer::Yes);
    Messages().Expect(text::BuildFileNow, Answer::Yes);
    ASSERT_TRUE(designer.CloseDesigner(true));
    QApplication::processEvents();
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_FALSE(RectInMask(Doc(), QStringLiteral("NAME")).isNull());
}

TEST_F(MaskDesigner, WideningAddingAndRemovingFieldsKeepsTheRecords)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    const QString surname = Shown(QStringLiteral("NACHNAME"));
    const int number = Doc().CurrentNumber();
    ASSERT_TRUE(Trigger(command::MaskDesigner));
    MaskeDesignerDoc& designer = *Designer();

    designer.SelectObject(IndexOf(designer, QStringLiteral("NACHNAME")));
    auto* maxChars = designer.Window()->findChild<QSpinBox*>(QStringLiteral("MaxZeichen"));
    maxChars->setValue(maxChars->value() + 10);
    designer.SelectObject(IndexOf(designer, QStringLiteral("TITEL")));
    Messages().Expect(text::DeleteField, Answer::Yes);
    ASSERT_TRUE(Trigger(command::DesignerDelete));
    ASSERT_EQ(IndexOf(designer, QStringLiteral("TITEL")), -1);
    ASSERT_TRUE(
        AddField(designer, QRect(QPoint(400, 600), QPoint(520, 620)), QStringLiteral("NEU")));

    Messages().Expect(text::MaskChangedSave, Answer::Yes);
    Messages().Expect(text::FieldsChangedRebuild, Answer::Yes);
    ASSERT_TRUE(designer.CloseDesigner(true));
    QApplication::processEvents();
    EXPECT_EQ(Doc().Table()->RecordCount(), 5u);
    ASSERT_TRUE(Doc().GoToRecord(number, false));
    Doc().ShowRecord(false);
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), surname);
    EXPECT_TRUE(RectInMask(Doc(), QStringLiteral("TITEL")).isNull());
    EXPECT_FALSE(RectInMask(Doc(), QStringLiteral("NEU")).isNull());
}
