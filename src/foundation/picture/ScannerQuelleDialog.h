// The choice of the scanner or camera that scans: the devices with vendor, model and name, the
// chosen one marked; OK stores the row picked as the device of every scan.
#pragma once

#include "platform/Scanner.h"

#include <QDialog>

#include <vector>

class QLabel;
class QTreeWidget;

class ScannerQuelleDialog : public QDialog
{
    Q_OBJECT

public:
    // A note above the list when not empty (why the user is asked).
    ScannerQuelleDialog(std::vector<scanner::Device> devices, const QString& note,
                        QWidget* parent = nullptr);

    // The device of the row picked; empty when none.
    QString Chosen() const;

    void accept() override;

private:
    std::vector<scanner::Device> m_devices;
    QTreeWidget* m_list;
};
