/*
 * Shows the choices between "and" and "or" in a filter as a diagram: five pairs of radio buttons
 * and a note box stand in a grid, and paintEvent draws the lines that join them. The constructor
 * sets each pair from its setting and Store reads it back. The lines are worked out from the
 * boxes' geometry at each painting and so follow a resize, but they rely on the arrangement in the
 * grid, which must not be changed without them.
 */
#include "app/options/EinstellungenFilteraufbau.h"

#include "resources/texts/Options.h"
#include "shell/ProgramSettings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

// Builds one titled pair and ticks the button for the value: 1 means "or", and any other value
// falls back to "and". One button is thus on from the start, and Store need only ask the "or"
// button. The parts belong to the group box and go with it.
EinstellungenFilteraufbau::Pair EinstellungenFilteraufbau::MakePair(const QString& title,
                                                                    const QString& andText,
                                                                    const QString& orText,
                                                                    int value)
{
    auto* box = new QGroupBox(title, this);
    auto* andButton = new QRadioButton(andText, box);
    auto* orButton = new QRadioButton(orText, box);
    // Each pair has its own group, so a click in one leaves the others alone. The ids 0 and 1
    // match the stored values.
    auto* group = new QButtonGroup(box);
    group->addButton(andButton, 0);
    group->addButton(orButton, 1);
    (value == 1 ? orButton : andButton)->setChecked(true);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(andButton);
    layout->addWidget(orButton);
    return {box, andButton, orButton};
}

EinstellungenFilteraufbau::EinstellungenFilteraufbau(QWidget* parent)
    : EinstellungenSeite(parent)
{
    const ProgramSettings& s = ProgramSettings::Current();
    // Each pair has its own access letter, on one of its two buttons: the arrow keys lead to the
    // other. The pairs' words leave no more letters than that beside the tabs' and the sheet's
    // buttons', and the documents' pair takes the letter of its box.
    m_fields = MakePair(text::FilterFields, QStringLiteral("B&edingung   UND"),
                        QStringLiteral("Bedingung   ODER"), s.filterMask);
    m_join = MakePair(QString(), QStringLiteral("Bedingung   U&ND"),
                      QStringLiteral("Bedingung   ODER"), s.filterJoin);
    m_documents = MakePair(text::FilterDocuments, QStringLiteral("Bedingung   UND"),
                           QStringLiteral("Bedingung   ODER"), s.filterDocument);
    m_keywords = MakePair(text::FilterKeywords, QStringLiteral("Bed&ingung   UND"),
                          QStringLiteral("Bedingung   ODER"), s.filterKeyword);
    m_secondary = MakePair(text::FilterSecondary, QStringLiteral("Bedingung   UN&D"),
                           QStringLiteral("Bedingung   ODER"), s.filterSecondary);
    m_note = new QGroupBox(text::FilterNote, this);
    auto* noteLayout = new QVBoxLayout(m_note);
    noteLayout->addStretch(1);
    m_prefill = new QCheckBox(text::FilterPrefill, this);
    m_prefill->setChecked(s.filterPrefill);

    auto* grid = new QGridLayout;
    // The lines are drawn in these gaps, so the spacing also sets how long they are.
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(18);
    grid->addWidget(m_fields.box, 0, 1);
    grid->addWidget(m_note, 1, 0);
    grid->addWidget(m_join.box, 1, 1);
    grid->addWidget(m_documents.box, 2, 0);
    grid->addWidget(m_keywords.box, 2, 1);
    grid->addWidget(m_secondary.box, 2, 2);
    // Equal shares keep the middle column in the centre, with the two outer boxes of the bottom
    // row evenly to its sides.
    for (int column = 0; column < 3; ++column)
        grid->setColumnStretch(column, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(12);
    layout->addWidget(m_prefill);
    layout->addStretch(1);
}

void EinstellungenFilteraufbau::paintEvent(QPaintEvent* event)
{
    // The page itself is painted first, so the lines lie on top of its background. The boxes are
    // child widgets and are painted after both.
    EinstellungenSeite::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(QColor(0x00, 0x00, 0x80), 1));
    const QRect fields = m_fields.box->geometry();
    const QRect join = m_join.box->geometry();
    const QRect note = m_note->geometry();
    // The fields, the join and the keywords share the middle column, so one x serves for the whole
    // vertical line.
    const int x = join.center().x();
    // From the address fields down to the join, from the note across to it, and from the join
    // down to the three lower parts.
    painter.drawLine(x, fields.bottom(), x, join.top());
    // Both ends take the note's centre height, which keeps the line level; the join stands in the
    // same grid row.
    painter.drawLine(note.right(), note.center().y(), join.left(), note.center().y());
    // The branch runs halfway down the gap: with the join's bottom at 199 and the keywords' top at
    // 218 it lies at 417 / 2 = 208.
    const int branch = (join.bottom() + m_keywords.box->geometry().top()) / 2;
    painter.drawLine(x, join.bottom(), x, m_keywords.box->geometry().top());
    // The keywords box is left out because the vertical line above already reaches it. For the
    // other two a level line runs from the middle to the box's centre, then one down to its top.
    for (const QGroupBox* lower : {m_documents.box, m_secondary.box}) {
        const int lx = lower->geometry().center().x();
        painter.drawLine(x, branch, lx, branch);
        painter.drawLine(lx, branch, lx, lower->geometry().top());
    }
}

// Writes each pair in the form MakePair reads, 1 for "or" and 0 for "and", so another value found
// in the settings is replaced by 0 unless the user chose "or".
void EinstellungenFilteraufbau::Store()
{
    ProgramSettings& s = ProgramSettings::Current();
    s.filterMask = m_fields.orButton->isChecked() ? 1 : 0;
    s.filterJoin = m_join.orButton->isChecked() ? 1 : 0;
    s.filterDocument = m_documents.orButton->isChecked() ? 1 : 0;
    s.filterKeyword = m_keywords.orButton->isChecked() ? 1 : 0;
    s.filterSecondary = m_secondary.orButton->isChecked() ? 1 : 0;
    s.filterPrefill = m_prefill->isChecked();
}
