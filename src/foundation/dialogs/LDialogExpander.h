// Folds a dialog down to its compact part and back: the extra part is hidden or shown and the
// toggle button's caption follows the state.
#pragma once

#include <QObject>
#include <QString>

class QAbstractButton;
class QWidget;

class LDialogExpander : public QObject
{
    Q_OBJECT

public:
    // extra is the part that only the full dialog shows; the button's current text is its
    // caption in the compact state, expandedCaption the one in the full state.
    LDialogExpander(QWidget* dialog, QWidget* extra, QAbstractButton* toggle,
                    const QString& expandedCaption, bool startExpanded);

    void Toggle();
    bool IsExpanded() const { return m_expanded; }

private:
    void Apply();

    QWidget* m_dialog;
    QWidget* m_extra;
    QAbstractButton* m_toggle;
    QString m_compactCaption;
    QString m_expandedCaption;
    bool m_expanded;
};
