// The grid of field names in which the user ticks the fields a replacement works on: four to a
// row, every second row tinted; a selected cell means the field takes part.
#pragma once

#include <QStringList>
#include <QTableWidget>

class FelderTabelle : public QTableWidget
{
    Q_OBJECT

public:
    explicit FelderTabelle(QWidget* parent = nullptr);

    // Table field names, shown by their display names.
    void SetFields(const QStringList& names);
    // The selected fields, row by row.
    QStringList SelectedFields() const;
    void SelectField(const QString& name);
    void SelectAllFields();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};
