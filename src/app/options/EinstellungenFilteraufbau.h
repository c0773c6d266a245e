// Options page "Filteraufbau": whether the conditions of each part of a search filter are joined
// by AND or by OR, shown as the tree the filter is built of.
#pragma once

#include "app/options/EinstellungenSeite.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;

class EinstellungenFilteraufbau : public EinstellungenSeite
{
    Q_OBJECT

public:
    explicit EinstellungenFilteraufbau(QWidget* parent = nullptr);
    void Store() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Pair
    {
        QGroupBox* box;
        QRadioButton* andButton;
        QRadioButton* orButton;
    };
    Pair MakePair(const QString& title, const QString& andText, const QString& orText, int value);

    Pair m_fields, m_join, m_documents, m_keywords, m_secondary;
    QGroupBox* m_note;
    QCheckBox* m_prefill;
};
