// The address document's picture fields: which one the picture commands work on, the fields
// linked to it by the record field they show, and how a new picture path reaches the record.

#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "foundation/Messages.h"
#include "foundation/progress/BusyState.h"
#include "resources/texts/AddressWindow.h"
#include "shell/Session.h"

namespace {

bool Linked(const MaskenElement& a, const MaskenElement& b)
{
    return a.Kind() == MaskKind::PictureField && b.Kind() == MaskKind::PictureField &&
           a.PictureName() == b.PictureName();
}

} // namespace

bool FensterDoc::SelectCurrentPictureField(bool pickFirst)
{
    std::vector<MaskenElement>& elements = m_view->Elements();
    if (elements.empty())
        return false;
    if (BusyState::Instance().IsBusy() || m_inputRefused || m_mode == Mode::Criteria) {
        m_pictureElement = -1;
        return false;
    }
    const bool current = m_pictureElement >= 0 && m_pictureElement < int(elements.size()) &&
                         elements[std::size_t(m_pictureElement)].Kind() == MaskKind::PictureField;
    if (m_state == State::Edit || m_currentNumber != 0) {
        if (current)
            return true;
        if (!pickFirst)
            return false;
        for (std::size_t i = 0; i < elements.size(); ++i) {
            if (elements[i].Kind() == MaskKind::PictureField) {
                m_pictureElement = int(i);
                return true;
            }
        }
        return false;
    }
    if (!pickFirst) {
        ShowMessageById(text::EmptyFileNotice);
        m_inputRefused = true;
    }
    return false;
}

void FensterDoc::CopyPicturePath(int element)
{
    std::vector<MaskenElement>& elements = m_view->Elements();
    const MaskenElement& source = elements.at(std::size_t(element));
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (int(i) != element && Linked(elements[i], source))
            elements[i].SetPicturePath(source.PicturePath());
    }
}

void FensterDoc::RefreshLinkedPictures(int element, bool includeSelf)
{
    std::vector<MaskenElement>& elements = m_view->Elements();
    const MaskenElement& source = elements.at(std::size_t(element));
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if ((int(i) == element && !includeSelf) || !Linked(elements[i], source))
            continue;
        const QString path = elements[i].PicturePath().trimmed();
        if (path.isEmpty() || !elements[i].LoadPicture(path))
            elements[i].ReleasePicture();
    }
}

void FensterDoc::RepaintLinkedPictures(int element, bool includeSelf)
{
    std::vector<MaskenElement>& elements = m_view->Elements();
    const MaskenElement& source = elements.at(std::size_t(element));
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if ((int(i) == element && !includeSelf) || !Linked(elements[i], source))
            continue;
        if (elements[i].Card() == m_view->CurrentCard())
            m_view->update(elements[i].Rect());
    }
}

void FensterDoc::StoreNewPicturePath()
{
    if (m_pictureElement < 0 || m_pictureElement >= int(m_view->Elements().size()))
        return;
    const int element = m_pictureElement;
    CopyPicturePath(element);
    // The linked fields show the picture before the record is written: each of them writes
    // the path it shows.
    RefreshLinkedPictures(element, false);
    const bool entering = m_mode == Mode::New || m_mode == Mode::Duplicate;
    if (m_state != State::Edit && !entering) {
        // Written at once: only with the right to change the record, on the record as it is
        // stored now and under its lock.
        if (!Session::Current().Has(Right::Change)) {
            ShowMessageById(text::NotAllowedToChange);
            ShowRecord(true);
            return;
        }
        if (!RefindCurrentRecord(true))
            return;
        const std::uint32_t recNo = m_table->RecNo();
        if (const dbase::Error lock = m_table->Table().LockRecord(recNo)) {
            ShowMessageById(lock.kind == dbase::ErrorKind::Locked ? text::RecordLockedForChange
                                                                  : text::RecordLockFailed);
            ShowRecord(true);
            return;
        }
        // Only the picture is new: what another user saved since is shown first and kept.
        if (ChangedElsewhere(recNo, m_shown))
            ShowRecord(false);
        const bool saved = UpdateRecord(m_table->StandForChange());
        m_table->Table().UnlockRecord(recNo);
        if (!saved) {
            ShowRecord(true);
            return;
        }
    }
    RepaintLinkedPictures(element, true);
    m_view->update();
}
