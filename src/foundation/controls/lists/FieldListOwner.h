// What a pair of field lists asks of the dialog that owns them: it hears of changed selections
// and of moved entries (to keep its add and remove buttons in step), enters its editing state
// before an entry moves, gives the tips and, for the import, binds and unbinds fields.
#pragma once

#include <QString>

class FieldListOwner
{
public:
    virtual ~FieldListOwner() = default;

    virtual void OnFieldSelChanged(int role, int selectedCount)
    {
        (void)role;
        (void)selectedCount;
    }
    virtual void OnEntriesMoved() {}
    virtual void BeginEditing() {}
    // The tip of a row; empty gives the row's text.
    virtual QString FieldToolTip(int role, int row)
    {
        (void)role;
        (void)row;
        return {};
    }

    // The import's lists bind source fields to address fields instead of moving them.
    virtual bool IsBound(int role, int row)
    {
        (void)role;
        (void)row;
        return false;
    }
    virtual void ConnectField(int index, bool fromChosen)
    {
        (void)index;
        (void)fromChosen;
    }
    virtual void DisconnectField() {}
};
