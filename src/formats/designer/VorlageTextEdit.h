// The in-place editor of the print-format designer: one line over an object's content box, in
// the object's font and colours at the view's zoom. Enter, Tab and leaving it keep the text;
// Escape drops it; Tab goes on to the next object.
#pragma once

#include <QLineEdit>

class VorlageDesignerView;

class VorlageTextEdit : public QLineEdit
{
    Q_OBJECT

public:
    VorlageTextEdit(VorlageDesignerView& view, int index);

    int Index() const { return m_index; }

signals:
    // Tab or Shift+Tab: the text is kept and the next or previous object becomes current.
    void Next(bool forward);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    VorlageDesignerView& m_view;
    int m_index;
};
