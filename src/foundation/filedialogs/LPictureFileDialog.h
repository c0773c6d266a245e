// The dialog that loads, inserts and saves pictures, with picture preview. It offers only the
// formats an installed reader (or writer) serves, and remembers its last folder and type for
// opening and for saving.
#pragma once

#include "foundation/filedialogs/FileTypeFilters.h"
#include "foundation/filedialogs/LFileDialog.h"

class LPictureFileDialog : public LFileDialog
{
public:
    // Insert mode differs from loading only in its title. A save dialog offers the picture type
    // given (the picture's own, when it can be written), else the one saved last.
    LPictureFileDialog(QWidget* parent, bool openMode, int pictureType = 0,
                       bool insertMode = false);

    // True after OK; the picture type is then the chosen format.
    bool DoModal();
    int PictureType() const { return m_type; }

    static TypeList OpenTypes();
    static TypeList SaveTypes();

private:
    bool m_insert;
    int m_type;
};
