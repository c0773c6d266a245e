// What the appointments bar and the planner both do with the appointments they list: enter a
// new one, change, delete, copy and paste them. The list tells what is selected and is filled
// again after every change.
#pragma once

#include "appointments/Termin.h"

#include <functional>
#include <optional>
#include <vector>

class LListCtrl;
class QWidget;

class TerminBearbeitung
{
public:
    // What a new appointment starts from (the address it is for, the day chosen).
    std::function<Termin()> preset;
    std::function<std::vector<Termin>()> selected;
    std::function<void()> reload;
    QWidget* parent = nullptr;

    void New();
    void Change();
    void Delete(bool ask);
    void Copy();
    void Paste();
    bool HasSelection() const { return selected && !selected().empty(); }
    static bool CanPaste();

private:
    bool Save(Termin& termin);
};

// The appointments of the list's selected rows; each row's item data is its index in shown.
std::vector<Termin> SelectedAppointments(const LListCtrl& list, const std::vector<Termin>& shown);
