// What the export and import wizards share: their look and size, the picture on every page, and
// the run that Finish starts on the last page (a failed start keeps the wizard open).
#pragma once

#include <QWizard>

class AustauschAssistent : public QWizard
{
    Q_OBJECT

public:
    AustauschAssistent(const QString& title, QWidget* parent);

    bool validateCurrentPage() override;

protected:
    // Runs the exchange; false keeps the wizard open.
    virtual bool Finish() = 0;
    // Puts the picture on every page added so far.
    void SetPicture(const QString& icon);
};
