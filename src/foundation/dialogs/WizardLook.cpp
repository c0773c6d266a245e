#include "foundation/dialogs/WizardLook.h"

#include "foundation/LApplication.h"
#include "foundation/controls/buttons/CaptionRoom.h"
#include "foundation/dialogs/QtDialogKeyLetters.h"
#include "resources/texts/Common.h"

#include <QEvent>
#include <QLayout>
#include <QTimer>
#include <QWizard>

#include <algorithm>

namespace {

// Gives every page the height of the tallest as the assistant shows: the layout keeps the
// current page alone, and Weiter and Zurück would make the window grow and shrink.
class EvenPages : public QObject
{
public:
    explicit EvenPages(QWizard& wizard)
        : QObject(&wizard)
        , m_wizard(wizard)
    {
        wizard.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_wizard && event->type() == QEvent::Show) {
            int tallest = 0;
            for (const int id : m_wizard.pageIds())
                tallest = std::max(tallest, m_wizard.page(id)->sizeHint().height());
            for (const int id : m_wizard.pageIds())
                m_wizard.page(id)->setMinimumHeight(tallest);
            // The window was sized before: it takes the height its pages now ask for, and its
            // buttons, which the icon given to "Abbrechen" as it shows makes taller, though the
            // row of buttons keeps the height it measured before until a page changes.
            for (QLayout* inner : m_wizard.findChildren<QLayout*>())
                inner->invalidate();
            if (QLayout* layout = m_wizard.layout())
                layout->activate();
            const int height = std::max(m_wizard.height(), m_wizard.sizeHint().height());
            if (height != m_wizard.height())
                m_wizard.resize(m_wizard.width(), height);
            // Its buttons, its own and those of its pages, keep room beside their captions.
            GiveButtonsRoom(m_wizard);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWizard& m_wizard;
};

} // namespace

void ApplyWizardLook(QWizard& wizard)
{
    wizard.setWizardStyle(QWizard::ClassicStyle);
    wizard.setOption(QWizard::NoBackButtonOnStartPage);
    new EvenPages(wizard);
    wizard.setButtonText(QWizard::BackButton, text::WizardBack);
    wizard.setButtonText(QWizard::NextButton, text::WizardNext);
    wizard.setButtonText(QWizard::FinishButton, text::WizardFinish);
    // "&Abbrechen" keeps its A on every page that leaves the letter free, as ours all do; on one
    // whose label claims it, it goes without, and Escape cancels. The application gives it the
    // dialogs' icon as it shows.
    wizard.setButtonText(QWizard::CancelButton, text::ButtonCancel);
    // A page's heading is a title like the window's: it drops the "..." of the page's name.
    QObject::connect(&wizard, &QWizard::currentIdChanged, &wizard, [&wizard](int id) {
        QWizardPage* page = wizard.page(id);
        if (!page)
            return;
        page->setTitle(LApplication::WindowTitle(page->title()));
        // Once the page is filled: an assistant fills some of its pages as they are reached.
        const auto letter = [&wizard, id] {
            if (wizard.currentId() != id)
                return;
            const QString cancel = text::ButtonCancel;
            wizard.setButtonText(QWizard::CancelButton,
                                 LApplication::ClaimsKeyLetter(*wizard.currentPage(), u'a')
                                     ? QString(cancel).remove(u'&')
                                     : cancel);
            GiveButtonsRoom(wizard);
        };
        letter();
        QTimer::singleShot(0, &wizard, letter);
    });
}
