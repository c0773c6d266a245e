// A page of the program's wizards, with its caption.
#pragma once

#include <QWizardPage>

class LPropertyPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit LPropertyPage(const QString& caption, QWidget* parent = nullptr)
        : QWizardPage(parent)
    {
        setTitle(caption);
    }
};
