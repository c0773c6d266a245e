// Options page "Auskunft-Allgemein": how the lookup lists its entries, and the address file that
// entries of the lookup are taken over into, with the record shown afterwards.
#pragma once

#include "app/options/EinstellungenSeite.h"

class QCheckBox;
class QLabel;

class EinstellungenAuskunftAllgemein : public EinstellungenSeite
{
    Q_OBJECT

public:
    explicit EinstellungenAuskunftAllgemein(QWidget* parent = nullptr);
    void Store() override;

    QString TakeOverFile() const { return m_file; }
    void SetTakeOverFile(const QString& path);
    QCheckBox* FirstTakenBox() const { return m_firstTaken; }

private:
    void ChooseFile();

    QCheckBox *m_phoneFormat, *m_autoOpen, *m_showLines, *m_firstTaken;
    QLabel* m_path;
    QString m_file;
};
