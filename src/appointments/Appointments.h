// The appointments: what app/ plugs in at start-up.
#pragma once

class CommandTable;

// Every address window gets its appointments bar; the program's command table the planner (F8);
// the main frame's clock the reminder's check.
void InstallAppointments(CommandTable& applicationCommands);
