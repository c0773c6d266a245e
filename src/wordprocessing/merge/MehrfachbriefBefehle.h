// The menus, tool bars and commands of the two mail-merge windows, letters and serial e-mail.
#pragma once

class MehrfachbriefDoc;

void BuildMergeMenus();
void InstallMergeCommands(MehrfachbriefDoc& doc);
